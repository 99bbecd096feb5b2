#pragma once
// The HUD's row of the three train upgrades (speed, seats, income). In manual driving it pops in
// while the train stands in a depot and out when the train moves on; in idle driving it stays on
// screen, lowered. It redraws prices, levels and bars whenever the upgrade manager reports a change.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/tween/Tween.h"
#include "train/upgrades/IUpgradePanel.h"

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
    void ShowForIdle();
    void HideForIdle();
    void TryShow() { TryChangeVisibilityButtons(true); }
    void TryHide() { TryChangeVisibilityButtons(false); }
    void OnUpdateManagerState();
    // The idle row fades out while a station menu that the autopilot opened covers it, and back.
    void HideForStationPopup();
    void ShowAfterStationPopup();
    bool IsHiddenForStationPopup() const { return _isHiddenForPopup; }

    bool IsAtUpgradeStation() const { return _isAtUpgradeStation; }
    // Speed, seats, income.
    UpgradeStatsButton& Button(size_t index) const { return *_buttons[index]; }

protected:
    void OnDestroy() override;

private:
    void ShowButtons();
    void HideButtons();
    void TryChangeVisibilityButtons(bool visible);

    std::array<UpgradeStatsButton*, 3> _buttons{};
    Gameplay::UpgradeSystem::UpgradeManager* _manager = nullptr;
    TrainUpgradeStationWidget* _depotLabel = nullptr;
    bool _isButtonsShow = false;
    bool _isIdle = false;
    bool _isAtUpgradeStation = false;
    bool _isHiddenForPopup = false;
    Engine::Ui::CanvasGroup* _group = nullptr;
    Engine::TweenPtr _sequence;
    Engine::TweenPtr _fade;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
