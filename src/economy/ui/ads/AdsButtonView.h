#pragma once
// One HUD ad button: the offer's icon and effect ("x2", "+50%", the coin sum), the ad badge that
// pulses, a bar that reads "Free" or the booster's time left, a ring that runs down in the last
// 29 s of the button's life, and the running look once its reward was taken. A press opens the
// offer; when the offer goes, the button pops out and its place closes up.
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "frame/config/BaseAdsButtonData.h"
#include "platform/templates/ObjectTemplate.h"
#include "ui/buttons/UIButton.h"
#include "ui/elements/BaseUIItem.h"

#include <optional>
#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class IAdsButtonModel;

class AdsButtonView final : public BaseUIItem {
public:
    // The view of one kind of offer: the face's colour, and the coin on it or (set by Init) the
    // offer's own picture.
    static Engine::ObjectTemplate Template(std::string name, UIButton::ButtonStyle style, bool coinIcon);
    // The face colour of an offer kind: the coin bonus yellow, the nitro purple, the all-income
    // booster green, the other boosters blue.
    static UIButton::ButtonStyle StyleOf(Data::Configs::AdsRewardType type, std::optional<Data::BoosterType> booster);

    void Init(IAdsButtonModel& model);
    void SetState(bool running);

    IAdsButtonModel* Model() const { return _model; }
    UIButton* PressButton() const { return _pressButton; }
    bool IsCanPress() const { return _isCanPress; }
    bool IsRunningLook() const { return _running; }
    std::string DescriptionText() const;
    std::string TimerText() const;
    bool IsRingShown() const;
    bool IsTimerBarShown() const;

    Engine::Event<> OnReclaimEvent;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPress();
    void Reclaim();
    Engine::Task<void> ReclaimAsync(Engine::CancellationToken token);
    void OnUpdateTime(const std::optional<std::string>& text, float fill);
    void StartPulse();
    void StopPulse();

    UIButton* _pressButton = nullptr;
    Engine::Ui::Text* _descriptionText = nullptr;
    Engine::GameObject* _timerBar = nullptr;
    Engine::Ui::Text* _timerText = nullptr;
    Engine::Ui::Image* _timerFill = nullptr;
    Engine::Ui::Image* _ring = nullptr;
    Engine::Ui::Image* _buttonBg = nullptr;
    Engine::Ui::Image* _icon = nullptr;
    bool _coinIcon = false;
    Engine::Transform* _adsIcon = nullptr;
    glm::vec4 _idleColor{1.0f};
    glm::vec4 _runningColor{1.0f};
    IAdsButtonModel* _model = nullptr;
    bool _isCanPress = false;
    bool _running = false;
    bool _reclaiming = false;
    Engine::TweenPtr _tween;
    Engine::SubscriptionBag _modelSubscriptions;
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
