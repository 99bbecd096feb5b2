#pragma once
// A wind farm: its mills stand still until the farm is built, then all of them turn.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <vector>

namespace Game::Runtime::Gameplay::World {

class Building;
class Windmill;

class Windmills final : public Engine::Component {
public:
    Building* _building = nullptr;

    bool IsWindmillsEnabled() const { return _isWindmillsEnabled; }
    const std::vector<Windmill*>& Mills() const { return _windmills; }

protected:
    void Awake() override;

private:
    std::vector<Windmill*> _windmills;
    bool _isWindmillsEnabled = false;
    Engine::Subscription _progressSubscription;
};

}  // namespace Game::Runtime::Gameplay::World
