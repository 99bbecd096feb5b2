#pragma once
// The station upgrade menu of the HUD as a station opens it: one menu shared by all stations.
namespace Game::Runtime::Gameplay::Stations {

class StationController;

class IStationMenu {
public:
    virtual ~IStationMenu() = default;
    virtual void Show(StationController& station, bool showHint) = 0;
    virtual void Hide() = 0;
    virtual bool IsOpen() const = 0;
    virtual StationController* CurrentStation() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations
