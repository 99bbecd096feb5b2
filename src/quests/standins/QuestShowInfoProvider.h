#pragma once
// Stand-in for the quest target navigation until it exists: the calls the quest workers make
// show nothing.
#include "frame/types/StationID.h"
#include "frame/types/UpgradeStatsType.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestShowInfoProvider final {
public:
    // Camera flight to the target, then the train's guidance toward the navigation point (or the
    // target when there is none).
    void ShowMapPoint(Engine::Transform& target, Engine::Transform* navigationPoint) {
        (void)target;
        (void)navigationPoint;
    }
    void ShowStationOnMap(Data::StationID station) { (void)station; }
    void ShowUpgradeStatsMenuItem(Data::UpgradeStatsType stat) { (void)stat; }
};

}  // namespace Game::Runtime::Gameplay::Quests
