/*
 * Keeps the count of warps per length in a map inside the saved state. Edits go through a lookup
 * that creates the map when it is absent, reads through one that creates nothing. The change event
 * is raised after the map is written, so a listener that calls GetCount sees the new number.
 */
#include "economy/timewarp/TimeWarpService.h"

#include <limits>

namespace Game::Runtime::Services::Economy {

// Called only for its side effect: the record exists from construction on.
TimeWarpService::TimeWarpService(Data::GameStateData& state) : _state(state) { Warps(); }

Engine::OrderedMap<int32_t, int32_t>& TimeWarpService::Warps() {
    if (!_state.TimeWarp) _state.TimeWarp.emplace();
    if (!_state.TimeWarp->Warps) _state.TimeWarp->Warps.emplace();
    return *_state.TimeWarp->Warps;
}

const Engine::OrderedMap<int32_t, int32_t>* TimeWarpService::FindWarps() const {
    return _state.TimeWarp && _state.TimeWarp->Warps ? &*_state.TimeWarp->Warps : nullptr;
}

int32_t TimeWarpService::GetCount(int32_t minutes) const {
    const auto* warps = FindWarps();
    const int32_t* count = warps ? warps->TryGet(minutes) : nullptr;
    return count ? *count : 0;
}

void TimeWarpService::Add(int32_t minutes, int32_t count) {
    auto& warps = Warps();
    // Added in 64 bits and clamped: 2147483647 plus 10 stays 2147483647.
    const int64_t sum = static_cast<int64_t>(GetCount(minutes)) + count;
    warps[minutes] = static_cast<int32_t>(
        std::min<int64_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::max()));
    OnChanged();
}

void TimeWarpService::Remove(int32_t minutes, int32_t count) {
    auto& warps = Warps();
    int32_t* stored = warps.TryGet(minutes);
    if (!stored) return;
    // A negative count raises the stock, which is why the result below is capped.
    const int64_t left = static_cast<int64_t>(*stored) - count;
    if (left <= 0)
        warps.erase(minutes);
    else
        *stored = static_cast<int32_t>(std::min<int64_t>(left, std::numeric_limits<int32_t>::max()));
    OnChanged();
}

}  // namespace Game::Runtime::Services::Economy
