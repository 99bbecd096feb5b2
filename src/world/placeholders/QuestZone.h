#pragma once
// Stand-in for a quest pick-up zone until the quest subsystem replaces it.
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::Quests {

class QuestZone : public Engine::Component {
public:
    float Radius = 6.0f;
};

}  // namespace Game::Runtime::Gameplay::Quests
