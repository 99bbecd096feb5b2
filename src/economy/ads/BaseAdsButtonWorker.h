#pragma once
// The offer behind one HUD ad button: its lifetime (a countdown that releases the button, shown
// as a ring in its last 29 s), its offer window, and the reward taken by rewarded ad or gems.
// The three kinds (coin bonus, booster, nitro refill) differ only in how they pay.
#include "frame/config/BaseAdsButtonData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "economy/ui/ads/IAdsButtonModel.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine::Di {
class Container;
}
namespace Utils::Timing {
class SyncedTimer;
}
namespace Game::Runtime::UI {
class AdsButtonWindow;
class WindowManager;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Services::Economy {

class AdsManager;
class BoosterManager;
class GemsSpendSystem;
class IFreeBoosterUses;
class PlayerFeatures;

class BaseAdsButtonWorker : public UI::IAdsButtonModel {
public:
    static constexpr float DEACTIVATE_SHOW_TIME = 29.0f;
    // The gem price every offer window shows (the nitro refill charges its own).
    static constexpr int32_t GemsPrice = 10;

    BaseAdsButtonWorker(const Data::Configs::BaseAdsButtonData& data, Engine::Di::Container& container);
    ~BaseAdsButtonWorker() override;
    BaseAdsButtonWorker(const BaseAdsButtonWorker&) = delete;
    BaseAdsButtonWorker& operator=(const BaseAdsButtonWorker&) = delete;

    const Data::Configs::BaseAdsButtonData& MyData() const override { return _data; }
    // A lifetime of 0 or less: the button stays until its reward is taken.
    virtual void Run(int32_t releaseTime);
    void TryShowWindow(const glm::vec3& position) override;
    virtual void TryActivate(const glm::vec3& position, bool gems) = 0;
    virtual void ActivateWithRemainingTime(int32_t seconds) { (void)seconds; }
    void Pause();
    void Unpause();
    void Release();
    // Drops the timers and subscriptions without raising anything (the runner's disposal).
    void Dispose();
    // The owned features changed while the offer window is open: the window's buttons follow.
    void PurchasedNoAdsPass(bool skipAds);

    bool IsActivated() const { return _isActivated; }
    bool IsReleased() const { return _released; }
    bool IsCanShowAds() const;
    bool IsWindowOpen() const { return _window.Get() != nullptr; }
    UI::AdsButtonWindow* Window() const { return _window.Get(); }
    float LifetimeLeft() const;

    Engine::Event<BaseAdsButtonWorker&> OnReleaseEvent;

protected:
    virtual void OnClose() {}
    // The window's buttons as this kind of offer sets them when it opens.
    virtual void SetWindowButtons(UI::AdsButtonWindow& window, bool skipAds);
    void OnActivated();
    void CloseWindow();

    const Data::Configs::BaseAdsButtonData& _data;
    BoosterManager& _boosterManager;
    AdsManager& _adsManager;
    GemsSpendSystem& _gemsSpendSystem;
    IFreeBoosterUses* _freeUses = nullptr;
    PlayerFeatures& _playerFeatures;
    UI::WindowManager& _windowManager;
    glm::vec3 _viewPosition{0.0f};
    // Ends with the worker: an ad or a window that answers after it is gone finds nothing.
    std::shared_ptr<int> _life = std::make_shared<int>(0);

private:
    Engine::Task<void> ShowWindowAsync(Engine::CancellationToken token);
    void OnWindowClosed();
    void OnLifetimeChanged(float secondsLeft);

    std::unique_ptr<Utils::Timing::SyncedTimer> _autoreleaseTimer;
    int32_t _releaseTime = 0;
    bool _isTimerStopped = false;
    bool _isActivated = false;
    bool _released = false;
    Engine::Handle<UI::AdsButtonWindow> _window;
    Engine::SubscriptionBag _windowSubscriptions;
    Engine::SubscriptionBag _timerSubscriptions;
    Engine::Subscription _boosterCollection;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::Services::Economy
