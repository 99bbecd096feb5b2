// The boot's SDK start with the consent answer: the Digital Markets Act values reported to the
// attribution SDK before it starts, the ad SDK's consent and do-not-sell flags, the social start.
#include "composition/boot/operations/LoadGameSDKOperation.h"
#include "economy/ads/MediationAdSdk.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/sdk/AnalyticsRecorder.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/tween/Tween.h"
#include "shared/time/TimeSync.h"

#include <gtest/gtest.h>

using Game::Runtime::Boot::LoadingOperations::LoadGameSDKOperation;
using Game::Runtime::Boot::LoadingOperations::SdkConsent;
using Game::Runtime::Services::Ads::MediationAdSdk;

namespace {

// Runs the SDK loading operation without a scene, feeding it a ready consent answer and turning
// the frame loop by hand until it finishes. Start is the way in for the tests: it builds the
// operation, launches it through Run and pumps frames. The tests then read the results from the ad
// SDK object they passed in, from the static attribution and social SDKs, and from the recorder.
// Those statics outlive a test, so they are reset on both sides of it.
class SdkStart : public testing::Test {
protected:
    void SetUp() override {
        // Cleared before the installs, so it drops hooks left from earlier and not those of the
        // systems installed next.
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        Engine::Tween::Install();
        // Keeps the events of these tests out of the analytics file; TearDown switches it on
        // again.
        Engine::AnalyticsSink::SetFileEnabled(false);
        Engine::AttributionSdk::Reset();
        Engine::SocialSdk::Reset();
        Game::Runtime::Services::Times::TimeSync::ResetForTests();
    }
    void TearDown() override {
        Engine::Tween::Uninstall();
        Engine::Async::Uninstall();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::AttributionSdk::Reset();
        Engine::SocialSdk::Reset();
        Game::Runtime::Services::Times::TimeSync::ResetForTests();
        Engine::AnalyticsSink::SetFileEnabled(true);
    }
    // Sets the flag only after Load has returned, so a Load that throws leaves it false and fails
    // the assertion in Start. The pointers must stay valid until then.
    static Engine::Task<void> Run(LoadGameSDKOperation* operation, bool* done) {
        co_await operation->Load({});
        *done = true;
    }
    void Start(MediationAdSdk& ads, SdkConsent consent) {
        LoadGameSDKOperation operation(ads, [consent]() { return Engine::Async::FromResult(consent); });
        bool done = false;
        Run(&operation, &done).Forget();
        // At most 50 frames of 0.05 s, so 2.5 s of game time. The operation and the flag are
        // locals that the coroutine points to, which is why Start stays here until it is done.
        for (int i = 0; i < 50 && !done; ++i) Engine::FrameLoop::RunFrame(0.05f);
        ASSERT_TRUE(done);
    }
    Engine::AnalyticsRecorder recorder;
};

}  // namespace

TEST_F(SdkStart, TheConsentAnswerReachesEverySdkAndNoConsentMeansDoNotSell) {
    struct Case {
        const char* name;
        SdkConsent consent;
        const char* eea;
        const char* personalization;
        const char* userData;
        bool doNotSell;
    };
    // The second row refuses personalization alone and still expects do-not-sell to be off; it
    // turns on in the last row, where the remaining consents are refused too.
    for (const auto& c : std::initializer_list<Case>{
             {"everything given", {false, true, true, true}, "0", "1", "1", false},
             {"in the region, ads only", {true, false, true, true}, "1", "0", "1", false},
             {"nothing given", {true, false, false, false}, "1", "0", "0", true},
         }) {
        // Sharing values and recorded lines are compared whole below, so leftovers from the
        // previous row would break the counts and the order.
        Engine::AttributionSdk::Reset();
        recorder.Clear();
        MediationAdSdk ads;
        Start(ads, c.consent);
        EXPECT_EQ(ads.HasUserConsent(), c.consent.VendorConsent) << c.name;
        EXPECT_EQ(ads.DoNotSell(), c.doNotSell) << c.name;
        const auto& sharing = Engine::AttributionSdk::PartnerSharing("google_dma");
        ASSERT_EQ(sharing.size(), 3u) << c.name;
        EXPECT_EQ(sharing[0], (std::pair<std::string, std::string>{"eea", c.eea})) << c.name;
        EXPECT_EQ(sharing[1], (std::pair<std::string, std::string>{"ad_personalization", c.personalization})) << c.name;
        EXPECT_EQ(sharing[2], (std::pair<std::string, std::string>{"ad_user_data", c.userData})) << c.name;
        // The sharing settings go first, then the start.
        std::vector<std::string> order;
        for (const auto& line : recorder.Lines())
            if (line.Backend == "attribution") order.push_back(line.Name);
        EXPECT_EQ(order, (std::vector<std::string>{"third_party_sharing", "start"})) << c.name;
    }
}

TEST_F(SdkStart, TheAppActivationGoesOnlyToASocialSdkThatStarted) {
    MediationAdSdk ads;
    Start(ads, {});
    EXPECT_EQ(Engine::SocialSdk::Activations(), 1);
    // Hiding the game for a social dialog stops game time, and showing it again restores normal
    // speed.
    Engine::SocialSdk::RaiseVisibility(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Engine::SocialSdk::RaiseVisibility(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);

    // Brings the activation count back from 1, so the 0 below belongs to the failed start. The
    // failure is requested after the reset and before the start it is meant for.
    Engine::SocialSdk::Reset();
    Engine::SocialSdk::FailNextInit();
    Start(ads, {});
    EXPECT_EQ(Engine::SocialSdk::Activations(), 0);
}
