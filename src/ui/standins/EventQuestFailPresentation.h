#pragma once
// Stand-in for the event-quest fail window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class EventQuestFailPresentation final {};

}  // namespace Game::Runtime::UI
