#pragma once
// The shop: a full-screen window of the gameplay screen that fades and slides in over the HUD,
// says where it was opened from, and scrolls its content to the gem or coin section. Its sections
// are the shop's own views inside the content; every purchase belongs to them.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"
#include "train/player/IStatsPanelShop.h"
#include "ui/windows/IFullscreenWindow.h"

#include <string>
#include <string_view>

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class ShopWindow final : public Engine::Component, public IFullscreenWindow, public Gameplay::Player::View::IStatsPanelShop {
public:
    static constexpr std::string_view GameScreen = "game_screen";
    static constexpr std::string_view Coins = "coins";
    static constexpr std::string_view Gems = "gems";
    static constexpr float OpenHideDuration = 0.3f;
    static constexpr float ScrollOffset = 50.0f;
    static constexpr float ScrollDuration = 0.5f;

    enum class ShopSection { Gems = 0, Coins = 1 };

    // Scene parts.
    UIButton* _closeButton = nullptr;
    Engine::Ui::ScrollRect* _scrollRect = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::RectTransform* _gemsSection = nullptr;
    Engine::Ui::RectTransform* _coinsSection = nullptr;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;

    // Completes when the opening animation ends, at once when already open.
    Engine::Task<void> Show(std::string context);
    void CloseWindow();
    void ScrollToSection(ShopSection section);
    Engine::Task<void> ScrollToTopWithOffset(Engine::Ui::RectTransform& target, float offset, float duration);
    // Where a target's top would come to rest: the vertical normalised scroll position.
    float GoalPositionFor(Engine::Ui::RectTransform& target, float offset) const;
    // Stacks the content's visible sections from the top and sizes the content to hold them.
    void Relayout();

    bool IsOpen() const { return _isOpen; }
    Engine::Transform& Transform() override;

    // The stats panel's buy buttons: the shop opened for the coins or the gems, then scrolled there.
    Engine::Task<void> ShowFor(Section section) override { return Show(std::string(section == Section::Coins ? Coins : Gems)); }
    void ScrollTo(Section section) override { ScrollToSection(section == Section::Coins ? ShopSection::Coins : ShopSection::Gems); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task<void> ScrollToSectionAsync(ShopSection section);
    void SetContentOffsetX(float x);

    Engine::TweenPtr _tween;
    Engine::TweenPtr _scrollTween;
    bool _isOpen = false;
    Engine::Subscription _closeSubscription;
};

}  // namespace Game::Runtime::UI
