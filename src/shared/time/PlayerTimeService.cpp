/*
 * Holds pointers to timers it does not own and pauses or unpauses them as a group. An entry also
 * keeps the subscription that removes it when its timer finishes, so a timer must stay alive until
 * it finishes or is unwatched.
 */
#include "shared/time/PlayerTimeService.h"

#include <algorithm>

namespace Game::Runtime::Services::PlayerTime {

using Utils::Timing::SyncedTimer;

bool PlayerTimeService::IsWatching(const SyncedTimer& timer) const {
    return std::any_of(_timers.begin(), _timers.end(), [&](const auto& w) { return w->Timer == &timer; });
}

void PlayerTimeService::Watch(SyncedTimer& timer) {
    if (IsWatching(timer)) return;
    auto wrapper = std::make_unique<SyncedTimerWrapper>();
    wrapper->Timer = &timer;
    SyncedTimer* key = &timer;
    wrapper->Finish = timer.TimerFinished.Subscribe([this, key] { Unwatch(*key); });
    // A timer that joins during a pause must stop too, or it would run on while the others wait.
    if (_isPaused) timer.Pause();
    _timers.push_back(std::move(wrapper));
}

void PlayerTimeService::Unwatch(SyncedTimer& timer) {
    auto it = std::find_if(_timers.begin(), _timers.end(), [&](const auto& w) { return w->Timer == &timer; });
    if (it == _timers.end()) return;
    // The event runs on a copy of its handlers, so dropping the subscription from inside it is safe.
    auto removed = std::move(*it);
    // The entry lives on in the local until return, so the list is already consistent when the
    // subscription goes.
    _timers.erase(it);
}

void PlayerTimeService::Pause() {
    _isPaused = true;
    for (auto& w : _timers) w->Timer->Pause();
}

void PlayerTimeService::Resume() {
    _isPaused = false;
    for (auto& w : _timers) w->Timer->Unpause();
}

}  // namespace Game::Runtime::Services::PlayerTime
