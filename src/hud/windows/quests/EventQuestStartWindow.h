/*
 * Ties the window's widgets, its countdown and its four click callbacks together. The state to
 * show and the callbacks arrive through PostInit, while the public click methods run the callbacks
 * held in the fields, so a click can also be triggered directly without a real press. The button
 * getters hand out plain pointers, which are null until the widgets have been set.
 */
#pragma once
// Announces an event quest: ready to start (its time limit, and a speed booster for gems or an
// ad), or still cooling down (a live countdown on the grey action button, and a start-now offer
// for gems or an ad). The banner shows the quest's incident.
#include "frame/types/EventPlace.h"
#include "platform/core/Event.h"
#include "shared/timing/SyncedTimer.h"
#include "ui/windows/BaseUIWindow.h"
#include "hud/windows/quests/EventQuestBannerProvider.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Services::Economy {
class PlayerFeatures;
}

namespace Game::Runtime::UI {

class ShopTimer;

class EventQuestStartWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/EventQuestStartWindow";
    static constexpr int32_t GemsPrice = 10;
    static void BuildTemplate(Engine::GameObject& root);

    using Click = std::function<void()>;
    // The four callbacks share one type, so swapping two of them still compiles: keep the order
    // action, gems, ads, close. An empty callback is allowed, because Run skips it.
    void PostInit(bool ready, int32_t timeSeconds, const std::string& title, const Data::Configs::EventPlace& place,
                  Click actionClick, Click gemsClick, Click adsClick, Click closeClick);

    UIButton* ActionButton() const { return _actionButton; }
    UIButton* SpeedGemsButton() const { return _speedGemsButton; }
    UIButton* SpeedAdsButton() const { return _speedAdsButton; }
    UIButton* StartNowGemsButton() const { return _startNowGemsButton; }
    UIButton* StartNowAdsButton() const { return _startNowAdsButton; }
    std::string ActionText() const;
    // Checks the pointer first, so the answer is simply false while no timer has been created.
    bool IsCountingDown() const { return _timer && _timer->isActive(); }

    void ActionClick() { Run(_actionClick); }
    void GemsClick() { Run(_gemsClick); }
    void AdsClick() { Run(_adsClick); }
    void CloseClick() { Run(_closeClick); }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Calling an empty std::function throws std::bad_function_call, so a click with no callback
    // set is dropped here instead.
    static void Run(const Click& click) {
        if (click) click();
    }
    void StopTimer();
    void RefreshAdsButtons();

    Engine::Ui::Text* _titleText = nullptr;
    ShopTimer* _shopTimer = nullptr;
    Engine::Ui::Image* _banner = nullptr;
    Engine::Ui::Image* _bannerIcon = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    UIButton* _actionButton = nullptr;
    Gameplay::UI::Util::EventQuestBannerProvider _eventQuestBannerProvider;
    Engine::Ui::Text* _bottomText = nullptr;
    Engine::GameObject* _speedBooster = nullptr;
    Engine::GameObject* _startNow = nullptr;
    UIButton* _speedGemsButton = nullptr;
    UIButton* _speedAdsButton = nullptr;
    UIButton* _startNowGemsButton = nullptr;
    UIButton* _startNowAdsButton = nullptr;
    Services::Economy::PlayerFeatures* _playerFeatures = nullptr;
    Click _actionClick, _gemsClick, _adsClick, _closeClick;
    // Members are destroyed in reverse order of declaration, so the subscriptions below go before
    // the timer does. Keep them declared after it.
    std::unique_ptr<Utils::Timing::SyncedTimer> _timer;
    Engine::Subscription _timerSubscription;
    Engine::Subscription _featuresSubscription;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
