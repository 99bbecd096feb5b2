#pragma once
// The HUD's row of the three train upgrades (speed, seats, income). In manual driving it pops in
// while the train stands in a depot and out when the train moves on; in idle driving it stays on
// screen, lowered, and rises to its normal place while the autopilot waits at a depot for an
// upgrade quest. It redraws prices, levels and bars whenever the upgrade manager reports a change.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/tween/Tween.h"
#include "train/upgrades/IUpgradePanel.h"

#include <glm/vec2.hpp>

#include <array>

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
}
namespace Game::Runtime::Gameplay::UpgradeSystem {
class UpgradeManager;
}

namespace Game::Runtime::UI {

class TrainUpgradeStationWidget;
class UpgradeStatsButton;

class UpgradeStatsView final : public Engine::Component, public Gameplay::UpgradeSystem::IUpgradePanel {
public:
    using DiInterfaces = Engine::Di::Interfaces<Gameplay::UpgradeSystem::IUpgradePanel>;

    static UpgradeStatsView& Build(Engine::Ui::RectTransform& parent);

    void Init(Gameplay::UpgradeSystem::UpgradeManager& manager, TrainUpgradeStationWidget* depotLabel);

    // ---- IUpgradePanel ----
    void TryShowPanel() override;
    void TryClosePanel() override;
    void HidePanel() override;
    void SetAtUpgradeStation(bool atStation) override { _isAtUpgradeStation = atStation; }
    bool IsButtonsShown() const override { return _isButtonsShow; }
    bool IsIdlePlacement() const override { return _isIdle; }

    void ShowPanel();
    // Idle placement on and off (the idle panel presenter, on a driving-mode change).
    void ShowForIdle();
    void HideForIdle();
    // The idle row rises to its normal place for a depot stop and goes back down after it.
    void ShowIdleAtStation();
    void HideIdleAtStation();
    bool IsIdleAtStationShown() const { return _idleAtStationShown; }
    // Where the row sits now and where idle placement lowers it to (anchored positions).
    glm::vec2 IdleMoveRootPosition() const;
    glm::vec2 IdleBasePosition() const { return _idleBasePos; }
    float IdleYOffset() const { return _idleYOffset; }
    void TryShow() override { TryChangeVisibilityButtons(true); }
    void TryHide() override { TryChangeVisibilityButtons(false); }
    void OnUpdateManagerState();
    // The idle row fades out while a station menu that the autopilot opened covers it, and back.
    void HideForStationPopup() override;
    void ShowAfterStationPopup() override;
    bool IsHiddenForStationPopup() const { return _isHiddenForPopup; }

    bool IsAtUpgradeStation() const { return _isAtUpgradeStation; }
    // Speed, seats, income.
    UpgradeStatsButton& Button(size_t index) const { return *_buttons[index]; }
    // The row's container: its alpha and ray blocking make the row visible and touchable.
    const Engine::Ui::CanvasGroup* ContentGroup() const { return _group; }

protected:
    void OnDestroy() override;

private:
    void ShowButtons();
    void HideButtons();
    void TryChangeVisibilityButtons(bool visible);
    void CaptureIdleBase();
    void MoveIdlePanel(bool atDepot, bool animate);
    void StopFade();

    std::array<UpgradeStatsButton*, 3> _buttons{};
    Gameplay::UpgradeSystem::UpgradeManager* _manager = nullptr;
    TrainUpgradeStationWidget* _depotLabel = nullptr;
    bool _isButtonsShow = false;
    bool _isIdle = false;
    bool _isAtUpgradeStation = false;
    bool _isHiddenForPopup = false;
    bool _idleAtStationShown = false;
    // Lowered by this much in idle driving: the cards' names and levels peek out under the HUD's
    // bottom buttons, which stay free to tap.
    float _idleYOffset = -450.0f;
    float _idleMoveDuration = 0.3f;
    glm::vec2 _idleBasePos{0.0f};
    bool _idleBaseCaptured = false;
    Engine::TweenPtr _idleMoveTween;
    Engine::Ui::CanvasGroup* _group = nullptr;
    Engine::Ui::RectTransform* _moveRoot = nullptr;
    Engine::TweenPtr _sequence;
    Engine::TweenPtr _fade;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
