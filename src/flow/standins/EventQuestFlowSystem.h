#pragma once
// Stand-in for event-quest shortcuts until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::Systems {

class EventQuestFlowSystem final {};

}  // namespace Game::Runtime::Systems
