#pragma once
// The tap-fever bonuses, read afresh whenever the train's speed or a door's boarding time needs them.
#include "frame/config/TapFeverConfig.h"

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}

namespace Game::Runtime::Gameplay::GameMode {
class IDeliveryModeProvider;
}

namespace Game::Runtime::Gameplay::GameMode::TapFever {

class TapFeverController;

class TapFeverBonusProvider {
public:
    // The delivery mode is looked up when first read: it is built after the train's stats.
    TapFeverBonusProvider(TapFeverController& controller, const Data::Configs::MainConfig& config,
                          Engine::Di::Container& container);

    float SpeedBonus() const;
    bool IsMagnetActive() const;
    float BoardingBonus() const;

private:
    TapFeverController& _controller;
    const Data::Configs::TapFeverConfig& _config;
    Engine::Di::Container& _container;
    mutable IDeliveryModeProvider* _delivery = nullptr;
};

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
