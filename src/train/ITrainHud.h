#pragma once
// What the train, the player's views, the autopilot and tap fever ask of the gameplay screen. The
// gameplay screen implements it and the HUD's installer binds it; the train names no HUD class.
namespace Game::Runtime::Gameplay::GameMode::TapFever {
class ITapFeverEnergyIndicator;
}

namespace Game::Runtime::Gameplay::Train {

class IDirectionControl;
class IGameModeButtons;
class ISelectPathPanel;
class TrainNavigator;

class ITrainHud {
public:
    virtual ~ITrainHud() = default;

    // The forward/reverse switch and the junction panel as the screen holds them now: the first
    // active one under the screen, none while it is hidden.
    virtual IDirectionControl* DirectionSwitch() const = 0;
    virtual ISelectPathPanel* JunctionPanel() const = 0;
    // The distance to the next station over the world, for as long as the scene lasts.
    virtual void BindNavigationDistanceWidget(TrainNavigator& navigator) = 0;

    // The player's views: the screen itself, its element groups and its button bar (none on a
    // screen without one).
    virtual void ShowScreen() = 0;
    virtual void HideScreen() = 0;
    virtual void ShowMainUI() = 0;
    virtual void ShowOverviewMapUI() = 0;
    virtual IGameModeButtons* ModeButtons() const = 0;

    // The windows over the screen that keep the autopilot and tap fever waiting.
    virtual bool IsShopOpen() const = 0;
    virtual bool IsDepotOpen() const = 0;
    // The tap-fever ring, shown or not.
    virtual GameMode::TapFever::ITapFeverEnergyIndicator* TapFeverEnergyIndicator() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
