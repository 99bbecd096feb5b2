#include "app/GameRunReport.h"
#include "app/SceneServices.h"

#include "composition/GameStartup.h"
#include "customization/SkinService.h"
#include "economy/shop/DailyGemsSystem.h"
#include "economy/boosters/BoosterManager.h"
#include "flow/offline/OfflineEarningsSystem.h"
#include "quests/main/QuestManager.h"
#include "train/stats/TrainStatsService.h"
#include "frame/save/data/GameStateData.h"
#include "platform/core/Scene.h"
#include "platform/host/RunReport.h"
#include "platform/sdk/MediationSdk.h"
#include "shared/time/TimeExtensions.h"
#include "ui/buttons/UIButton.h"
#include "hud/GameplayScreen.h"
#include "economy/ui/shop/ShopWindow.h"

namespace Game::App {
namespace {
using namespace Game::Runtime;

// The current location's entry of a saved map keyed by location key, if there is one.
template <class Map>
const auto* CurrentRecord(const std::optional<Map>& map, const std::optional<std::string>& key) {
    return map && key ? map->TryGet(*key) : nullptr;
}

// The running boosters of the live gameplay scene with their whole seconds left, and how many
// started during the run.
void AddBoosterReport() {
    using Services::Economy::BoosterManager;
    BoosterManager::ResetStartedCount();
    Engine::RunReport::Add("boosters", [] {
        Engine::Json::Value boosters = Engine::Json::Value::object();
        if (const auto* manager = BoosterManager::Current()) {
            for (auto type : manager->ActiveTypes()) {
                const auto* booster = manager->GetActive(type);
                boosters[Engine::EnumName(type)] = booster && booster->IsPermanent
                                                       ? Engine::Json::Value("permanent")
                                                       : Engine::Json::Value(manager->GetActiveRemainingTime(type));
            }
        }
        return boosters;
    });
    Engine::RunReport::Add("boosters_started", [] { return Engine::Json::Value(BoosterManager::StartedCount()); });
    // Rewarded ads watched to their reward in this run.
    Engine::RunReport::Add("ads_watched", [] { return Engine::Json::Value(Engine::MediationSdk::RewardsGranted()); });
}
// The skins as the live scene sees them: the equipped one by name and how many are owned.
void AddSkinReport() {
    Engine::RunReport::Add("equipped_skin", [] {
        auto* startup = Game::App::LiveStartup();
        auto* skins = startup && startup->Scope() ? startup->Scope()->TryResolve<Gameplay::Customization::SkinService>() : nullptr;
        return skins ? Engine::Json::Value(Engine::EnumName(skins->Equipped())) : Engine::Json::Value(nullptr);
    });
    Engine::RunReport::Add("skins_owned", [] {
        auto* startup = Game::App::LiveStartup();
        auto* skins = startup && startup->Scope() ? startup->Scope()->TryResolve<Gameplay::Customization::SkinService>() : nullptr;
        return skins ? Engine::Json::Value(skins->UnlockedCount()) : Engine::Json::Value(nullptr);
    });
}
// The daily free gems and the stored warps from the shared record, and the shop as the player
// sees it in the live scene: open or not, and whether its HUD button carries the free mark.
void AddShopReport(const Data::GameStateData* state) {
    Engine::RunReport::Add("daily_gems", [state] {
        if (!state->DailyGems) return Engine::Json::Value(nullptr);
        Engine::Json::Value out = Engine::Json::Value::object();
        out["free_claim_time"] = state->DailyGems->FreeClaimTime;
        out["ads_claimed"] = state->DailyGems->AdsClaimed;
        out["free"] = state->DailyGems->FreeClaimTime + Services::Economy::DailyGemsSystem::CooldownSeconds <
                      Util::Extensions::TimeExtensions::Now();
        return out;
    });
    Engine::RunReport::Add("time_warps", [state] {
        Engine::Json::Value out = Engine::Json::Value::object();
        if (state->TimeWarp && state->TimeWarp->Warps)
            for (const auto& [minutes, count] : *state->TimeWarp->Warps) out[std::to_string(minutes)] = count;
        return out;
    });
    Engine::RunReport::Add("shop", [] {
        auto* startup = Game::App::LiveStartup();
        auto* screen = startup && startup->Scope() ? startup->Scope()->TryResolve<UI::GameplayScreen>() : nullptr;
        if (!screen || !screen->Shop() || !screen->ShopButton()) return Engine::Json::Value(nullptr);
        Engine::Json::Value out = Engine::Json::Value::object();
        out["open"] = screen->Shop()->IsOpen();
        auto* mark = screen->ShopButton()->gameObject().transform().Find("Notification");
        out["marked"] = mark && mark->gameObject().ActiveSelf();
        return out;
    });
}
// The game flow of the run: coins paid for the time away, and locations entered.
void AddFlowReport(std::shared_ptr<const GameRunReport::Starts> starts) {
    Systems::OfflineEarningsSystem::ResetPaidThisRun();
    Engine::RunReport::Add("offline_earned", [] { return Engine::Json::Value(Systems::OfflineEarningsSystem::PaidThisRun()); });
    Engine::RunReport::Add("locations_entered", [starts] { return Engine::Json::Value(starts->LocationsEntered); });
}
}  // namespace

void GameRunReport::Install(Engine::Di::Container& appScope) {
    appScope.BindInstance<GameRunReport, Runtime::Boot::IGameStartObserver>(*this, Engine::Di::Form::SelfAndInterfaces);

    // What the saved state says about the player, read from the one shared record.
    auto* state = &appScope.Resolve<Data::GameStateData>();
    Engine::RunReport::Add("location", [state] {
        return state->CurrentLocation ? Engine::Json::Value(*state->CurrentLocation) : Engine::Json::Value(nullptr);
    });
    // Main quests completed in the current location, and the one running now.
    Engine::RunReport::Add("quests_completed", [state] {
        const auto* groups = CurrentRecord(state->LocationQuests, state->CurrentLocation);
        const auto* group = groups ? groups->TryGet(0) : nullptr;
        const auto count = group && group->CompletedQuests ? group->CompletedQuests->size() : size_t{0};
        return Engine::Json::Value(static_cast<int64_t>(count));
    });
    Engine::RunReport::Add("quest_active", [] {
        auto* startup = Game::App::LiveStartup();
        auto* quests = startup && startup->Scope() ? startup->Scope()->TryResolve<Gameplay::Quests::QuestManager>() : nullptr;
        auto* runner = quests ? quests->MainRunner() : nullptr;
        if (!runner || runner->GetActiveQuests().empty()) return Engine::Json::Value(nullptr);
        return Engine::Json::Value(runner->GetActiveQuests().front()->QuestId());
    });
    Engine::RunReport::Add("level", [state] {
        const auto* location = CurrentRecord(state->Locations, state->CurrentLocation);
        return location ? Engine::Json::Value(location->LocationLevel) : Engine::Json::Value(nullptr);
    });
    Engine::RunReport::Add("coins", [state] {
        const auto* stats = CurrentRecord(state->TrainStats, state->CurrentLocation);
        return stats ? Engine::Json::Value(stats->Currency) : Engine::Json::Value(nullptr);
    });
    Engine::RunReport::Add("coins_earned", [starts = _starts] { return Engine::Json::Value(starts->CoinsEarned); });
    Engine::RunReport::Add("gems", [state] { return Engine::Json::Value(state->Gems); });
    AddBoosterReport();
    AddShopReport(state);
    AddSkinReport();
    AddFlowReport(_starts);
    Engine::RunReport::Add("passengers_delivered", [state] {
        // Deliveries are counted on each station's record.
        int64_t delivered = 0;
        const auto* location = CurrentRecord(state->Locations, state->CurrentLocation);
        if (location && location->Stations)
            for (const auto& [name, station] : *location->Stations) delivered += station.DeliveredPassengers;
        return Engine::Json::Value(delivered);
    });
    Engine::RunReport::Add("leaderboard", [state] {
        // The saved event: which one runs since when, its score, and a result still to collect.
        if (!state->LeaderboardEventData) return Engine::Json::Value(nullptr);
        const auto& event = *state->LeaderboardEventData;
        Engine::Json::Value out = Engine::Json::Value::object();
        out["event"] = event.EventId ? Engine::Json::Value(*event.EventId) : Engine::Json::Value(nullptr);
        out["start_time"] = event.StartTime;
        out["score"] = event.Score;
        out["milestones_claimed"] = event.MilestonesClaimed;
        out["pending_place"] =
            event.PendingReward ? Engine::Json::Value(event.PendingReward->Place) : Engine::Json::Value(nullptr);
        return out;
    });
    Engine::RunReport::Add("leaderboard_score", [state] {
        // The running event's player score; 0 before the first event.
        return Engine::Json::Value(state->LeaderboardEventData ? state->LeaderboardEventData->Score : 0);
    });
    Engine::RunReport::Add("version", [state] { return Engine::Json::Value(state->Version); });
    Engine::RunReport::Add("scene", [] {
        auto* scene = Engine::SceneManager::ActiveScene();
        return scene ? Engine::Json::Value(scene->Name()) : Engine::Json::Value(nullptr);
    });
    Engine::RunReport::Add("started", [starts = _starts] { return Engine::Json::Value(starts->StartedOnce); });
}

void GameRunReport::OnLocationStarting(std::string_view location) {
    if (!_starts->LastLocation.empty() && _starts->LastLocation != location) ++_starts->LocationsEntered;
    _starts->LastLocation = location;
}

void GameRunReport::OnBuilt() { ++_starts->Builds; }

void GameRunReport::OnPlaying() {
    _starts->StartedOnce = true;
    auto* startup = Game::App::LiveStartup();
    auto* stats = startup && startup->Scope() ? startup->Scope()->TryResolve<Gameplay::Train::Stats::TrainStatsService>() : nullptr;
    if (!stats) return;
    _starts->Earnings = stats->OnAddMoneyEvent.Subscribe(
        [starts = _starts.get()](int32_t amount) { starts->CoinsEarned += amount; });
}

}  // namespace Game::App
