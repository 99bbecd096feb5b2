/*
 * Declares the meter, which holds only a direction and two edge flags; the energy itself lives in
 * the service. Drain and Regen just set the direction, and the change happens in the next Step.
 * Initialize must run before the first Tick, as it fills the meter.
 */
#pragma once
// The tap-fever energy meter: drains while the player holds in idle mode, refills otherwise, and
// tells when it became full or empty.
#include "frame/config/TapFeverConfig.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/di/Hooks.h"

namespace Game::App::Scripts::Runtime::Services::TapFever {
class TapFeverService;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}

namespace Game::Runtime::Systems::TapFever {

class TapFeverSystem : public Engine::Di::IInitializable, public Engine::Di::ITickable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::ITickable>;

    TapFeverSystem(App::Scripts::Runtime::Services::TapFever::TapFeverService& service, const Data::Configs::MainConfig& config);

    void Initialize() override;
    void Tick() override { Step(Engine::Time::DeltaTime()); }
    void Step(float dt);

    void Drain() { _isDraining = true; }
    void Regen() { _isDraining = false; }
    bool IsDraining() const { return _isDraining; }

    // Share of the maximum, or 0 when the maximum is not positive.
    float Normalized() const;
    bool IsEmpty() const;
    bool IsFullEnergy() const;

    Engine::Event<float> NormalizedEnergyChanged;
    Engine::Event<> BecameFull;
    Engine::Event<> BecameEmpty;

private:
    App::Scripts::Runtime::Services::TapFever::TapFeverService& _service;
    const Data::Configs::TapFeverConfig& _config;
    bool _isDraining = false;
    // Last known full and empty states, compared in Step so that each event fires on entering the
    // state and not on every tick spent in it.
    bool _wasFull = false;
    bool _wasEmpty = false;
};

}  // namespace Game::Runtime::Systems::TapFever
