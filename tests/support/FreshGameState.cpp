// Every test of the game starts from the process-wide state a fresh process has: the local
// stand-ins of the outside services, the remote switches, the clocks' corrections and the
// counters the run report reads. ctest runs each test in a process of its own; with this a test
// passes the same when a test program runs whole, whatever ran before it.
// Compiled into every test program of the game (not into the support library, whose unused
// members the linker would leave out).
#include "composition/GameStartup.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/OfferFeatureSystem.h"
#include "economy/store/IapPurchases.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "frame/remote/RemoteConfigService.h"
#include "leaderboard/BotNames.h"
#include "platform/app/Application.h"
#include "platform/host/RunReport.h"
#include "platform/net/WebClient.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/MediationSdk.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/StoreSdk.h"
#include "shared/analytics/AttributionValidationHelper.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/consent/ConsentService.h"
#include "shared/localization/Localization.h"
#include "shared/time/TimeExtensions.h"
#include "shared/time/TimeSync.h"
#include "hud/HudManager.h"
#include "world/audio/AudioManager.h"
#include "world/crossings/RailwayCrossingController.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FreshGameState final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        using namespace Game::Runtime;
        // A test that ran the game on a copy of the designer data leaves the game's own behind it.
        if (_assetsRoot.empty()) _assetsRoot = Engine::Resources::AssetsRoot();
        Engine::Resources::SetAssetsRoot(_assetsRoot);
        Engine::Application::Reset();
        Engine::RunReport::Clear();
        Engine::ServiceSettings::Reload();
        Engine::MediationSdk::Reset();
        Engine::StoreSdk::Reset();
        Engine::ConsentSdk::Reset();
        Engine::AttributionSdk::Reset();
        Engine::EventAnalyticsSdk::Reset();
        Engine::ReviewSdk::Reset();
        Engine::SocialSdk::Reset();
        Engine::Net::WebClient::SetReachabilityOverride(std::nullopt);
        Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
        Services::Times::TimeSync::ResetForTests();
        Util::Extensions::TimeExtensions::ResetOffset();
        Services::Consent::ConsentService::ResetForTests();
        Services::Analytics::AttributionValidationHelper::ResetForTests();
        Services::Analytics::GameAnalyticsService::Reset();
        Services::Economy::OfferFeatureSystem::ResetSession();
        Services::Economy::IapPurchases::ResetPrices();
        Services::Economy::BoosterManager::ResetStartedCount();
        Systems::OfflineEarningsSystem::ResetPaidThisRun();
        Gameplay::Audio::AudioManager::ResetSoundsPlayed();
        Gameplay::World::RailwayCrossingController::ResetPassedCount();
        Gameplay::Leaderboard::BotNames::Reset();
        UI::HudManager::KeepDevelopmentPanel = false;
        Localization::Reset();
    }

private:
    std::string _assetsRoot;
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGameState);
    return true;
}();

}  // namespace
