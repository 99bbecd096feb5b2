/*
 * Declares a presenter that lives between Initialize and Dispose: the first hooks it to the
 * events, the second drops the hooks. It keeps references to its sources, so they must outlive it.
 */
#pragma once
// Drives the gameplay screen's tap-fever ring from the controller and the meter.
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "train/ITrainHud.h"

namespace Game::Runtime::Data::Configs {
struct MainConfig;
struct TapFeverConfig;
}  // namespace Game::Runtime::Data::Configs
namespace Game::Runtime::Systems::TapFever {
class TapFeverSystem;
}

namespace Game::Runtime::Gameplay::GameMode::TapFever {

class ITapFeverEnergyIndicator;
class TapFeverController;

class TapFeverEnergyIndicatorPresenter : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    TapFeverEnergyIndicatorPresenter(Train::ITrainHud& gameplayScreen, TapFeverController& controller,
                                     Systems::TapFever::TapFeverSystem& system, const Data::Configs::MainConfig& config);

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void UpdateFill(float normalized);
    void OnAvailabilityChanged(bool available);

    // May be null when the HUD has no ring; Initialize then leaves the presenter idle.
    ITapFeverEnergyIndicator* _view;
    TapFeverController& _controller;
    Systems::TapFever::TapFeverSystem& _system;
    const Data::Configs::TapFeverConfig& _config;
    // The handlers capture this, so the bag must be cleared before the presenter stops being
    // usable.
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::GameMode::TapFever
