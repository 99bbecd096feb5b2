#pragma once
#include <string>
// What the location world asks of the saved location data (and the level-up it relays). The
// gameplay scope binds an adapter over the location data provider; tests bind a fake.
#include "frame/types/BranchType.h"
#include "frame/types/StationID.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::World {

class IMapLocationData {
public:
    virtual ~IMapLocationData() = default;

    virtual bool IsStationExisted(Data::StationID station) const = 0;
    virtual void TryRegisterStation(Data::StationID station, bool opened) = 0;
    virtual bool IsStationOpened(Data::StationID station) const = 0;
    virtual void TrySetNewOpenedStation(Data::StationID station) = 0;
    virtual void SetCompletedBuildings(int32_t count) = 0;

    virtual bool IsOpenBranch(Data::BranchType branch) const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual bool HasNextLocationToOpen() const = 0;
    virtual int32_t DisplayedLocationLevel() const = 0;
    virtual int32_t PreviousLocationsLevels() const = 0;
    virtual glm::vec4 StopLineColor() const = 0;

    // The location list, for leaving the location.
    virtual int32_t MapsCount() const = 0;
    virtual bool IsFinishedLocation(int32_t index) const = 0;
    virtual bool IsLocationStarted(int32_t index) const = 0;
    virtual bool LocationCycle() const = 0;
    // Where the location's exit and its way back in lead: absolute indices of location instances
    // in the chain, -1 when there is none (the last location without the cycle, the first one).
    virtual int32_t NextLocationAbsoluteIndex() const = 0;
    virtual int32_t PreviousLocationAbsoluteIndex() const = 0;

    // (new location level, with show): false for the level reached when the location starts.
    virtual Engine::Event<int32_t, bool>& LevelUpEvent() = 0;

    // The sign text of a gate leading to the given instance ("coming soon" for none), and the
    // location keys the analytics name a move by.
    virtual std::string GateSignName(int32_t absoluteIndex) const { return std::to_string(absoluteIndex); }
    virtual std::string CurrentLocationKey() const { return {}; }
    virtual std::string LocationKeyByAbsolute(int32_t) const { return {}; }
};

}  // namespace Game::Runtime::Gameplay::World
