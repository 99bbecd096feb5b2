#pragma once
// Where the economy's views stand on the HUD, which the HUD builds: the column of ad buttons under
// the resource counters, the screen the forced-ad countdown is put on, and the time-warp button of
// the button bar. Each is none on a HUD built without it. The HUD implements it over its gameplay
// screen.
namespace Engine::Ui {
class RectTransform;
}

namespace Game::Runtime::UI {
class AdsButtonHolder;
class TimeWarpButtonView;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Services::Economy {

class IEconomyHudPlaces {
public:
    virtual ~IEconomyHudPlaces() = default;
    virtual UI::AdsButtonHolder* AdsButtons() const = 0;
    virtual Engine::Ui::RectTransform* ScreenRect() const = 0;
    virtual UI::TimeWarpButtonView* TimeWarpButton() const = 0;
};

}  // namespace Game::Runtime::Services::Economy
