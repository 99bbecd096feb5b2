#pragma once
// Stand-in for the gem wallet until the real one exists: reads the saved balance, changes nothing.
#include "frame/save/data/GameStateData.h"

#include <cstdint>

namespace Game::Runtime::Services::Economy {

class CurrencyService final {
public:
    explicit CurrencyService(Data::GameStateData& state) : _state(state) {}
    int32_t Gems() const { return _state.Gems; }

private:
    Data::GameStateData& _state;
};

}  // namespace Game::Runtime::Services::Economy
