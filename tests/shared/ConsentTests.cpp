// The consent flow: the flags read from the stored consent strings, the consent request with the
// game's notice before the platform's form, errors that only leave a warning, and one request
// per run.
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "platform/sdk/ConsentSdk.h"
#include "shared/consent/ConsentService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

using Engine::ConsentSdk;
using Game::Runtime::Services::Consent::ConsentData;
using Game::Runtime::Services::Consent::ConsentService;
using Game::Runtime::Services::Consent::IConsentNotice;

// Vendor consent needs 2822 as a whole id in the section between the first two tildes, and without
// it every flag is false even with purposes "1111". With it, user data follows the first purpose
// character, and personalization needs the first, second and fourth: "1101" passes, while "1110",
// "1011" and "0111" each lack one and fail. A string too short to reach a position counts as not
// given, so "1" still yields user data.
TEST(ConsentFlags, ReadFromTheStoredStrings) {
    struct Case {
        const char* additional;
        const char* purposes;
        bool personalization, userData, vendor;
    };
    for (const auto& c : std::initializer_list<Case>{
             {"", "1111", false, false, false},
             {"2~1.35.89~dv.", "1111", false, false, false},
             {"2~12822.28220~dv.", "1111", false, false, false},  // ids, not a substring
             {"2~1.35~dv.2822", "1111", false, false, false},      // disclosed, not consented
             {"1~2822", "1111", true, true, true},
             {"2~89.2822.3116~dv.", "1111", true, true, true},
             {"2~2822~dv.9", "1101", true, true, true},   // purpose 4 given, 3 not
             {"2~2822~dv.9", "1110", false, true, true},
             {"2~2822~dv.", "1", false, true, true},
             {"2~2822~dv.", "10", false, true, true},
             {"2~2822~dv.", "1011", false, true, true},
             {"2~2822~dv.", "0111", false, false, true},
             {"2~2822~dv.", "", false, false, true},
         }) {
        const ConsentData flags = ConsentService::ReadFlags(c.additional, c.purposes);
        // The strings say nothing about the region, so ReadFlags leaves IsEea false whatever they
        // hold.
        EXPECT_FALSE(flags.IsEea);
        EXPECT_EQ(flags.AdPersonalization, c.personalization) << c.additional << " / " << c.purposes;
        EXPECT_EQ(flags.AdUserData, c.userData) << c.additional << " / " << c.purposes;
        EXPECT_EQ(flags.VendorConsent, c.vendor) << c.additional << " / " << c.purposes;
    }
}

namespace {

// Stands in for the game's window. It keeps the action instead of running it, so a test plays the
// part of the player by calling confirm when it chooses. An empty confirm after a Show means the
// service passed no action.
struct FakeNotice final : IConsentNotice {
    int shown = 0;
    std::function<void()> confirm;
    void Show(std::function<void()> action) override {
        ++shown;
        confirm = std::move(action);
    }
};

// The SDK, the service, the preferences and the clock are all global, so each test starts and ends
// by resetting them. The preferences live in a temporary folder owned by the fixture.
class ConsentFlow : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        ConsentSdk::Reset();
        ConsentService::ResetForTests();
        // The service gets the address of a fixture member, so TearDown must unregister it before
        // the fixture is destroyed. The tests call ResetForTests again without registering again
        // and still expect the notice, so the registration has to outlive that reset.
        ConsentService::RegisterNotice(&notice);
    }
    void TearDown() override {
        ConsentService::UnregisterNotice(&notice);
        ConsentService::ResetForTests();
        ConsentSdk::Reset();
        Engine::Async::Uninstall();
        Engine::PlayerPrefs::Close();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    // The task is started and forgotten, so a filled optional is the sign that the request has
    // finished. The coroutine writes through the pointer after a suspension, so the optional must
    // stay alive until then.
    static Engine::Task<void> Ask(std::optional<ConsentData>* out) {
        out->emplace(co_await ConsentService::RequestConsentAsync());
    }
    // Callbacks from another thread need a little real time.
    static bool Frames(const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds runs none. The
        // limit of 500 frames is 10 seconds of game time and at least 100 ms of real time, after
        // which a stuck request fails the test instead of hanging it.
        for (int i = 0; i < 500 && !done(); ++i) {
            Engine::FrameLoop::RunFrame(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    PrefsTest::TempDir dir;
    FakeNotice notice;
};

}  // namespace

TEST_F(ConsentFlow, OutsideTheRegionEverythingIsGivenWithoutAWindow) {
    // This string lacks id 2822, so reading the stored flags would refuse vendor consent. The
    // all-true answer below therefore can't have come from storage.
    Engine::PlayerPrefs::SetString(ConsentSdk::AddtlConsentKey, "2~1~dv.");  // whatever an earlier run left
    std::optional<ConsentData> answer;
    Ask(&answer).Forget();
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }));
    ConsentData expected(true, true, true);
    EXPECT_EQ(*answer, expected);
    EXPECT_EQ(notice.shown, 0);
    EXPECT_EQ(ConsentSdk::FormsShown(), 0);
}

TEST_F(ConsentFlow, InTheRegionTheNoticeComesFirstAndItsConfirmOpensTheForm) {
    // The order matters: RejectAll comes last, and the checks after the loop rely on its refusal
    // still being stored.
    for (auto answerKind : {ConsentSdk::Answer::AcceptAll, ConsentSdk::Answer::RejectAll}) {
        ConsentSdk::Reset();
        ConsentService::ResetForTests();
        // Removes what the previous pass stored; otherwise an accepted answer could leak into the
        // pass that rejects.
        Engine::PlayerPrefs::DeleteAll();
        // Assigning in place clears the counter and the action but keeps the object's address,
        // which is what the service has registered.
        notice = {};
        ConsentSdk::Behaviour behaviour;
        behaviour.InRegion = true;
        behaviour.FormAnswer = answerKind;
        behaviour.CallbackOffMainThread = true;
        ConsentSdk::Configure(behaviour);

        std::optional<ConsentData> answer;
        Ask(&answer).Forget();
        ASSERT_TRUE(Frames([&] { return notice.shown == 1; }));
        // The condition can't become true, so all 500 frames run. That gives a request that
        // doesn't wait for the player ample time to show itself.
        Frames([] { return false; });
        EXPECT_FALSE(answer.has_value()) << "the boot waits for the player";
        // Stops here if no action was passed, because calling an empty std::function throws.
        ASSERT_TRUE(notice.confirm);
        notice.confirm();
        ASSERT_TRUE(Frames([&] { return answer.has_value(); }));
        EXPECT_TRUE(answer->IsEea);
        const bool accepted = answerKind == ConsentSdk::Answer::AcceptAll;
        EXPECT_EQ(answer->AdPersonalization, accepted);
        EXPECT_EQ(answer->AdUserData, accepted);
        EXPECT_EQ(answer->VendorConsent, accepted);
    }

    // Later in the same run: no second request, no window; the flags are read again.
    const int updates = ConsentSdk::UpdateRequests();
    std::optional<ConsentData> again;
    Ask(&again).Forget();
    ASSERT_TRUE(Frames([&] { return again.has_value(); }));
    EXPECT_EQ(ConsentSdk::UpdateRequests(), updates);
    // Still the one showing from the last pass, as the notice was cleared at the start of that
    // pass.
    EXPECT_EQ(notice.shown, 1);
    EXPECT_FALSE(again->VendorConsent);
}

TEST_F(ConsentFlow, SdkErrorsLeaveOneWarningAndTheStoredFlags) {
    struct Case {
        const char* name;
        bool updateFails;
        const char* warning;
    };
    for (const auto& c : std::initializer_list<Case>{{"update", true, "Consent information update failed: offline"},
                                                     {"form", false, "Consent form failed: no form"}}) {
        ConsentSdk::Reset();
        ConsentService::ResetForTests();
        // Both strings grant everything, so the all-true flags expected at the end show that a
        // failure neither wipes nor overrides what was stored. They are written again for each
        // case because the preferences carry over within the test.
        Engine::PlayerPrefs::SetString(ConsentSdk::AddtlConsentKey, "2~2822~dv.");
        Engine::PlayerPrefs::SetString(ConsentSdk::PurposeConsentsKey, "1111");
        Engine::PlayerPrefs::SetInt(ConsentSdk::StatusKey, 0);
        ConsentSdk::Behaviour behaviour;
        behaviour.InRegion = true;
        if (c.updateFails) behaviour.UpdateError = ConsentSdk::Error{3, "offline"};
        else behaviour.FormError = ConsentSdk::Error{5, "no form"};
        ConsentSdk::Configure(behaviour);
        notice = {};
        Engine::LogCapture log;
        std::optional<ConsentData> answer;
        Ask(&answer).Forget();
        // Stops at whichever comes first, an answer or the notice, since a failed update may
        // finish without one. The result is ignored here; the wait after the confirm is the one
        // that must succeed.
        Frames([&] { return answer.has_value() || notice.shown > 0; });
        if (notice.confirm) notice.confirm();
        ASSERT_TRUE(Frames([&] { return answer.has_value(); })) << c.name;
        // The capture begins before the request and ends with the case, so exactly one matching
        // line belongs to this failure alone.
        EXPECT_EQ(log.CountContaining(c.warning), 1u) << c.name;
        EXPECT_TRUE(answer->IsEea) << c.name;
        EXPECT_TRUE(answer->AdPersonalization && answer->AdUserData && answer->VendorConsent) << c.name;
    }
}

TEST_F(ConsentFlow, TheSettingsButtonShowsTheNoticeOrThePrivacyOptions) {
    std::optional<ConsentData> answer;
    Ask(&answer).Forget();
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }));
    // Outside the region there are no privacy options to open, so the button falls back to the
    // game's notice, this time with no action behind it.
    ConsentService::ShowConsentForm();
    EXPECT_EQ(notice.shown, 1);
    EXPECT_FALSE(notice.confirm) << "confirm only hides it";

    ConsentSdk::Reset();
    // Begins a second run inside the region. The notice is not cleared, so its counter stays at 1
    // and a further showing would make it 2.
    ConsentService::ResetForTests();
    ConsentSdk::Behaviour behaviour;
    behaviour.InRegion = true;
    behaviour.PrivacyOptionsError = ConsentSdk::Error{7, "closed early"};
    ConsentSdk::Configure(behaviour);
    // Must be stored before the request, which goes by this status when it decides whether the
    // notice is needed.
    Engine::PlayerPrefs::SetInt(ConsentSdk::StatusKey, static_cast<int>(ConsentSdk::Status::Obtained));
    answer.reset();
    Ask(&answer).Forget();
    ASSERT_TRUE(Frames([&] { return answer.has_value(); }));
    EXPECT_EQ(notice.shown, 1) << "consent already obtained: no notice at start";
    Engine::LogCapture log;
    ConsentService::ShowConsentForm();
    // A form that ends in an error still counts as shown, and the error is reported once in the
    // log.
    EXPECT_EQ(ConsentSdk::FormsShown(), 1);
    EXPECT_EQ(log.CountContaining("Privacy options error: closed early"), 1u);
}
