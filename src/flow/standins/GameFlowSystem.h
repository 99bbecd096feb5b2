#pragma once
// Stand-in for the start of play until the real game flow exists: switches on what is built so
// far, as the start of play will: the boosters follow the owned features and the saved profit
// boosts come back.
#include "economy/boosters/BoosterManager.h"
#include "economy/boosters/ProfitMultiplierSystem.h"

namespace Game::Runtime::Systems {

class GameFlowSystem final {
public:
    GameFlowSystem(Services::Economy::BoosterManager& boosterManager,
                   Services::Economy::ProfitMultiplierSystem& profitMultiplierSystem)
        : _boosterManager(boosterManager), _profitMultiplierSystem(profitMultiplierSystem) {}

    void Start() {
        _isStarted = true;
        _boosterManager.Run();
        _profitMultiplierSystem.Init();
    }
    bool IsStarted() const { return _isStarted; }

private:
    Services::Economy::BoosterManager& _boosterManager;
    Services::Economy::ProfitMultiplierSystem& _profitMultiplierSystem;
    bool _isStarted = false;
};

}  // namespace Game::Runtime::Systems
