#pragma once
// Puts the tutorial together for a gameplay scene: the main steps and the one-time hints in their
// fixed order, the world before the seats upgrade, and how a failed step leaves the screen.
namespace Engine::Di {
class Container;
}

namespace Game::Runtime::Systems {

class TutorialService;

class TutorialSteps {
public:
    static void Install(TutorialService& service, Engine::Di::Container& scope);
};

}  // namespace Game::Runtime::Systems
