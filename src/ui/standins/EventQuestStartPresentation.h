#pragma once
// Stand-in for the event-quest start window until the real one exists: bound in the gameplay scope, does nothing.
namespace Game::Runtime::UI {

class EventQuestStartPresentation final {};

}  // namespace Game::Runtime::UI
