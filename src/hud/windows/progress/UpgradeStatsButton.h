#pragma once
// One card of the upgrade row: the stat's name and level, its value with a bar, the coin price
// on the buy button (held down it buys again and again) and, while the coins fall short, a gem
// button that buys for 10 gems. When the coins fall only a little short, the buy button offers the
// upgrade for a rewarded ad instead of its price.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/particles/ParticleCurves.h"
#include "platform/tween/Tween.h"
#include "train/upgrades/UpgradeProgress.h"

#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class UpgradeStatsButton final : public Engine::Component {
public:
    static UpgradeStatsButton& Build(Engine::Ui::RectTransform& parent, const std::string& name, glm::vec2 position,
                                     int32_t iconSprite, const glm::vec4& accent);

    void SetEnable(bool enabled);
    void SetEnableGems(bool enabled);
    void SetName(const std::string& text);
    void SetLevel(const std::string& text);
    void SetPrice(const std::string& text);
    // The ad offer on the buy button ("get free" with the no-ads pass); the price returns without it.
    void SetActiveAdsState(bool active, bool noAdsPass);
    bool IsAdsOffer() const { return _adsActive; }
    void SetUpgradeProgress(const Gameplay::UpgradeSystem::UpgradeProgress& progress);
    // The bar's fill and its colour: the gradient's at that value, the full colour once full.
    void SetProgressValue(float value);
    // The shine runs over a full bar and only over a full one.
    void CheckProgressAnim();
    float ProgressFill() const;
    float ProgressUnderfill() const;
    glm::vec4 ProgressColor() const;
    bool IsProgressShineRunning() const;
    // A quest points at this upgrade: the card's selection glow flashes a few times, if the card is on screen.
    void VisualSelect();
    bool IsSelectionFlashing() const;

    UIButton* PriceButton() const { return _priceButton; }
    UIButton* GemsButton() const { return _gemsButton; }
    const std::string& Price() const { return _price; }
    const std::string& Level() const { return _level; }
    const std::string& Value() const { return _last.Text; }

    Engine::Event<> OnPressWidgetEvent;
    Engine::Event<> OnClickBuyByGems;

protected:
    void OnDestroy() override;

private:
    UIButton* _priceButton = nullptr;
    UIButton* _gemsButton = nullptr;
    Engine::Ui::Text* _nameText = nullptr;
    Engine::Ui::Text* _levelText = nullptr;
    Engine::Ui::Text* _valueText = nullptr;
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Image* _underfill = nullptr;
    Engine::Ui::RectTransform* _shine = nullptr;
    Engine::TweenPtr _fillTween;
    Engine::TweenPtr _shineTween;
    // Low values burn orange, the bar greens as it fills; full, it turns gold and shines.
    Engine::Gradient _progressGradient{{{0.0f, {0.95f, 0.45f, 0.18f, 1.0f}},
                                        {0.5f, {1.0f, 0.78f, 0.2f, 1.0f}},
                                        {1.0f, {0.45f, 0.85f, 0.3f, 1.0f}}}};
    glm::vec4 _evolveColor{1.0f, 0.8f, 0.1f, 1.0f};
    bool _progressAnimBack = false;
    float _shineTravel = 0.0f;
    Engine::Ui::Image* _selection = nullptr;
    Engine::TweenPtr _selectTween;
    Gameplay::UpgradeSystem::UpgradeProgress _last{"", -1.0f};
    std::string _price, _level;
    bool _adsActive = false;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
