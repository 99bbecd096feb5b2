#pragma once
// The player's stock of stored warps, by length in minutes, kept in the shared saved record. It
// edits the record in place and does not save by itself: the periodic save and the forced save
// after a warp's coins write it.
#include "frame/save/data/GameStateData.h"
#include "platform/core/Event.h"

#include <cstdint>

namespace Game::Runtime::Services::Economy {

class TimeWarpService final {
public:
    explicit TimeWarpService(Data::GameStateData& state);

    int32_t GetCount(int32_t minutes) const;
    void Add(int32_t minutes, int32_t count);
    // Nothing (and no event) for a length not held; a count that falls to 0 or below drops the length.
    void Remove(int32_t minutes, int32_t count);

    Engine::Event<> OnChanged;

private:
    // A load may replace the record's member, so it is looked up on every use.
    Engine::OrderedMap<int32_t, int32_t>& Warps();
    const Engine::OrderedMap<int32_t, int32_t>* FindWarps() const;

    Data::GameStateData& _state;
};

}  // namespace Game::Runtime::Services::Economy
