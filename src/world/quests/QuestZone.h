#pragma once
// A designer-placed spot where a quest may put a wagon pickup area. It belongs to one rail line
// and is usable only while that line is open; the look it gives an area standing on it is its
// ViewType. The location world lists every zone once at start (inactive ones too), and quest
// data names a zone by its place in that list.
#include "frame/types/BranchType.h"
#include "frame/types/QuestWagonAreaViewType.h"
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::Quests {

class QuestZone final : public Engine::Component {
public:
    // The world builder places the zone from the location's layout.
    void Place(Data::BranchType branch, Data::QuestWagonAreaViewType viewType) {
        _myBranch = branch;
        _viewType = viewType;
    }

    Data::BranchType MyBranch() const { return _myBranch; }
    Data::QuestWagonAreaViewType ViewType() const { return _viewType; }

private:
    Data::BranchType _myBranch = Data::BranchType::A;
    Data::QuestWagonAreaViewType _viewType = Data::QuestWagonAreaViewType::Generic;
};

}  // namespace Game::Runtime::Gameplay::Quests
