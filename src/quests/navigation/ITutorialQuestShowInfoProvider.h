#pragma once
// What the tutorial reads of the quest target camera: whether a flight to a place is under way.
namespace Game::Runtime::Gameplay::Quests {

class ITutorialQuestShowInfoProvider {
public:
    virtual ~ITutorialQuestShowInfoProvider() = default;
    virtual bool IsShowPointOnLocation() const = 0;
};

}  // namespace Game::Runtime::Gameplay::Quests
