#pragma once
// The HUD's row of upgrade buttons as a depot drives it: it pops in while the train stands in the
// depot and out when the train moves on. In idle driving the row has a placement of its own and
// the depot leaves it alone.
namespace Game::Runtime::Gameplay::UpgradeSystem {

class IUpgradePanel {
public:
    virtual ~IUpgradePanel() = default;
    virtual void TryShowPanel() = 0;
    virtual void TryClosePanel() = 0;
    virtual void HidePanel() = 0;
    virtual void SetAtUpgradeStation(bool atStation) = 0;
    virtual bool IsButtonsShown() const = 0;
    virtual bool IsIdlePlacement() const = 0;
    // A junction choice covers the row in manual driving: hidden while it runs, back after it.
    virtual void TryShow() = 0;
    virtual void TryHide() = 0;
    // The row makes room while the autopilot has a station's menu open.
    virtual void HideForStationPopup() = 0;
    virtual void ShowAfterStationPopup() = 0;
};

}  // namespace Game::Runtime::Gameplay::UpgradeSystem
