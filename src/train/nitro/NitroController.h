#pragma once
// The idle toggle and the fuel of the nitro variant: switching idle on pays one portion, moving
// idle time burns a portion every few seconds, the train falls back to manual driving with a
// refill offer when the tank runs dry, and manual unloadings earn a little back up to a cap.
#include "frame/remote/AutoModeVariant.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/di/Hooks.h"
#include "train/mode/GameMode.h"
#include "train/nitro/INitroFuelGauge.h"
#include "train/nitro/INitroToggleView.h"
#include "train/nitro/INitroViewFactory.h"

namespace Game::Runtime::Data::Configs {
struct MainConfig;
struct NitroConfig;
}  // namespace Game::Runtime::Data::Configs
namespace Game::Runtime::Services::Currency {
class NitroService;
}
namespace Game::Runtime::Systems {
class TutorialService;
}
namespace Game::Runtime::UI {
class PopupManager;
class RefillNitroPresentation;
}  // namespace Game::Runtime::UI
namespace Game::Runtime::Gameplay::Train {
class TrainWorldInteractor;
}
namespace Game::Runtime::Gameplay::GameMode {
class IAutoModeVariantProvider;
class IGameModeSwitcher;
}  // namespace Game::Runtime::Gameplay::GameMode

namespace Game::Runtime::Gameplay::GameMode::Nitro {

class NitroController final : public Engine::Di::ITickable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::ITickable, Engine::Di::IDisposable>;
    static constexpr const char* IdleModeTutorialStep = "IdleModeTutorialStep";

    NitroController(INitroViewFactory& factory, IGameModeSwitcher& switcher, IAutoModeVariantProvider& variantProvider,
                    Services::Currency::NitroService& nitroService, const Data::Configs::MainConfig& config,
                    Runtime::UI::RefillNitroPresentation& refillNitroPresentation, Runtime::UI::PopupManager& popupManager,
                    Systems::TutorialService& tutorialService);

    void Show();
    void Start(Train::TrainWorldInteractor& interactor);
    void RefillByAds();
    void OnToggleIdleMode();
    void Tick() override { Step(Engine::Time::DeltaTime()); }
    void Step(float dt);
    void Dispose() override;

    bool IsInfiniteIdle() const;
    bool IsStarted() const { return _started; }
    INitroToggleView* View() const { return _view.Get(); }

private:
    void BuildView();
    bool TryConsumeNitro();
    void TryShowRefill();
    void OnModeChanged(GameMode mode);
    void OnNitroChanged(float amount);
    void OnPassengersUnloaded();

    INitroViewFactory& _factory;
    IGameModeSwitcher& _switcher;
    Services::Currency::NitroService& _nitroService;
    IAutoModeVariantProvider& _variantProvider;
    const Data::Configs::NitroConfig& _config;
    Runtime::UI::RefillNitroPresentation& _refillNitroPresentation;
    Runtime::UI::PopupManager& _popupManager;
    Systems::TutorialService& _tutorialService;
    Engine::Handle<INitroToggleView> _view;
    Engine::Handle<INitroFuelGauge> _fuelView;
    Engine::Handle<Train::TrainWorldInteractor> _interactor;
    bool _started = false;
    float _timer = 0.0f;
    float _lastShowRefillTime;
    bool _isShowing = false;
    static inline float _lastToggleTime = -1.0f;
    Engine::SubscriptionBag _subscriptions;
    Engine::Subscription _unloadedSubscription;
};

}  // namespace Game::Runtime::Gameplay::GameMode::Nitro
