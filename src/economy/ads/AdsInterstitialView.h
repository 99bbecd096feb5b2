#pragma once
// The countdown that announces a forced interstitial at the top of the HUD: "Ad in 3", 2, 1, 0,
// one second each, begun once the player lets go of the screen; then the interstitial plays. A
// rewarded ad on the screen meanwhile cancels it.
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Services::Economy {

class AdsManager;

class AdsInterstitialView final : public Engine::Component {
public:
    static AdsInterstitialView& Build(Engine::Ui::RectTransform& parent);

    void Init(AdsManager& adsManager);
    bool IsCounting() const;
    std::string TimerText() const;

protected:
    void OnDestroy() override;

private:
    void Show();
    void ForceHideTimer();
    Engine::Task<void> CountdownAsync(Engine::CancellationToken token);

    Engine::Ui::Text* _timerText = nullptr;
    Engine::GameObject* _timerHolder = nullptr;
    AdsManager* _adsManager = nullptr;
    Engine::CancellationTokenSource _timerRoutine;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Services::Economy
