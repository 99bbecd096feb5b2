#pragma once
// The offer behind a HUD ad button: what it gives (icon, explanation, effect, duration, and the
// time left of a running booster), and two ways to take it: the ad button (free for owners of
// the no-ads pass) and the gems button. Players without the pass also see a small pass card.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "ui/windows/BaseUIWindow.h"

#include <cstdint>
#include <string>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class IAdsButtonModel;
class NoAdsPopup;
class ShopTimer;
class UIButton;

class AdsButtonWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/AdsButtonWindow";
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit(const IAdsButtonModel& model);
    void SetGetButtonState(bool isFree, bool more, bool active, int32_t gemsCount);
    void HideAdsButton();
    void ShowNoAdsPassFeature();
    void HideNoAdsPassFeature();
    void SetTimerTime(int32_t seconds);

    UIButton* GemsButton() const { return _gemsGetButton; }
    UIButton* AdsButton() const { return _adsGetButton; }
    Engine::Ui::Text* Description() const { return _description; }
    Engine::Ui::Text* EffectMultiplier() const { return _effectMultiplier; }
    Engine::Ui::Text* DurationText() const { return _durationText; }
    NoAdsPopup* NoAdsPassPopup() const { return _noAdsPassPopup; }
    ShopTimer* BoosterTimer() const { return _timer; }

    Engine::Event<> OnGemsGetClicked;
    Engine::Event<> OnRewardVideoClicked;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> ShowTeaserAsync(int generation, Engine::CancellationToken token);

    Engine::Ui::Text* _title = nullptr;
    Engine::Ui::Text* _description = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _effectMultiplier = nullptr;
    UIButton* _gemsGetButton = nullptr;
    UIButton* _adsGetButton = nullptr;
    NoAdsPopup* _noAdsPassPopup = nullptr;
    ShopTimer* _timer = nullptr;
    Engine::GameObject* _durationTextContainer = nullptr;
    Engine::Ui::Text* _durationText = nullptr;
    Engine::TweenPtr _teaserTween;
    int _teaserGeneration = 0;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
