#include "flow/gates/EventQuestFlowSystem.h"

#include "economy/ads/AdsManager.h"
#include "economy/ads/BoosterAdsButtonWorker.h"
#include "economy/ads/HudAdsButtonRunner.h"
#include "economy/boosters/BoosterManager.h"
#include "flow/gates/UnlockGateSystem.h"

namespace Game::Runtime::Systems {

using UI::UnlockGateResult;

namespace {
constexpr const char* GemsAction = "event_quest";
}

Engine::Task<void> EventQuestFlowSystem::RunNewQuest(int32_t seconds, std::string title, bool afterCooldown,
                                                     Data::Configs::EventPlace place) {
    _runNewQuestRequested = true;
    // A start-now window still waiting gives way to the start window.
    if (afterCooldown) _presentation.Cancel();
    co_await _presentation.Show(true, seconds, title, place);
    const UnlockGateResult answer = co_await _unlockGateSystem.TryUnlock(
        [this] { return _presentation.WaitForAction(); }, SpeedBoosterGemsPrice, "event_quest_speed_booster", GemsAction);
    _runNewQuestRequested = false;
    if (answer != UnlockGateResult::Cancel) StartSpeedBooster();
    _presentation.Hide();
}

// The booster runs on its HUD button, which counts it down (a button already running for it adds
// its one cycle). Only when no button could take it does the booster start bare, and never as a
// second cycle on top of the button's.
void EventQuestFlowSystem::StartSpeedBooster() {
    if (auto* runner = _adsManager.GetHudAdsButtonRunner())
        if (auto* worker = runner->ShowSpeedBooster()) worker->StartAnyway();
    if (_boosterManager.IsHasBooster(Data::BoosterType::SpeedMultiplier)) return;
    Services::Economy::Booster* booster = nullptr;
    _boosterManager.TryActiveOrAppendBooster(Data::BoosterType::SpeedMultiplier, booster, 0, true);
}

Engine::Task<bool> EventQuestFlowSystem::ShowRunNow(int32_t seconds, std::string title, Data::Configs::EventPlace place) {
    co_await _presentation.Show(false, seconds, title, place);
    // Once a new start took the window over, a restart is no longer granted: nothing is charged.
    const UnlockGateResult answer = co_await _unlockGateSystem.TryUnlock(
        [this] { return _presentation.WaitForAction(); }, RunNowGemsPrice, "event_quest_skip_cd_restart", GemsAction,
        [this] { return !_runNewQuestRequested; });
    _presentation.Hide();
    co_return answer != UnlockGateResult::Cancel && !_runNewQuestRequested;
}

Engine::Task<int32_t> EventQuestFlowSystem::ShowFailAppendTime(std::string title, Data::Configs::EventPlace place) {
    co_await _fail.ShowTime(title, AppendTimeSeconds / 60, place);
    const UnlockGateResult answer = co_await _unlockGateSystem.TryUnlock(
        [this] { return _fail.WaitForAction(); }, AppendTimeGemsPrice, "event_quest_add_time", GemsAction);
    _fail.Hide();
    co_return answer != UnlockGateResult::Cancel ? AppendTimeSeconds : -1;
}

Engine::Task<bool> EventQuestFlowSystem::ShowFailMiniGame(std::string title, Data::Configs::EventPlace place) {
    co_await _fail.ShowMiniGame(title, place);
    const UnlockGateResult answer = co_await _unlockGateSystem.TryUnlock(
        [this] { return _fail.WaitForAction(); }, MiniGameRetryGemsPrice, "event_quest_retry", GemsAction);
    _fail.Hide();
    co_return answer != UnlockGateResult::Cancel;
}

}  // namespace Game::Runtime::Systems
