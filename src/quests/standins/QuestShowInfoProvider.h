#pragma once
// Stand-in for quest origin and target info until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Gameplay::Quests {

class QuestShowInfoProvider final {};

}  // namespace Game::Runtime::Gameplay::Quests
