#pragma once
// The HUD time-warp button's behaviour: a press uses a stored 3-minute warp, or opens the offer of
// one warp for an ad (used at once) or ten for gems (stored). The button shows only while the
// remote switch for time warps is on.
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <memory>
#include <string>

namespace Game::Runtime::UI {
class TimeWarpButtonView;
class TimeWarpOfferWindow;
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Services::Economy {

class AdsService;
class GemsSpendSystem;
class IEconomyHudPlaces;
class ITimeWarpUsePresentation;
class PlayerFeatures;
class TimeWarpService;

class TimeWarpButtonController final : public Engine::Di::IInitializable, public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<Engine::Di::IInitializable, Engine::Di::IDisposable>;

    TimeWarpButtonController(IEconomyHudPlaces& hud, TimeWarpService& service, UI::WindowManager& windowManager,
                             PlayerFeatures& features, AdsService& ads, GemsSpendSystem& gemsSpend,
                             ITimeWarpUsePresentation& usePresentation);
    ~TimeWarpButtonController() override;

    static std::string Placement();

    void Initialize() override;
    void Dispose() override;
    void Refresh();
    void UpdateVisibility();
    void OnClick();

    bool IsBusy() const { return _isBusy; }
    UI::TimeWarpOfferWindow* OpenedWindow() const { return _window; }

private:
    Engine::Task<void> OpenOfferWindow();
    Engine::Task<void> PurchaseByAds();
    void PurchaseByGems();
    void UseImmediateAndClose();
    void ForgetWindow();

    UI::TimeWarpButtonView* _view = nullptr;
    TimeWarpService& _service;
    UI::WindowManager& _windowManager;
    PlayerFeatures& _features;
    AdsService& _ads;
    GemsSpendSystem& _gemsSpend;
    ITimeWarpUsePresentation& _usePresentation;
    UI::TimeWarpOfferWindow* _window = nullptr;
    bool _isBusy = false;
    bool _opening = false;
    Engine::SubscriptionBag _subscriptions;
    Engine::SubscriptionBag _windowSubscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Runtime::Services::Economy
