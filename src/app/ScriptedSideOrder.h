#pragma once
// A run tool: once playing, one order of the location's side-quest list is offered and taken at
// once, so that a run (and its screenshot) shows the order in the world. The game itself starts
// no side quests.
#include <memory>
#include <string>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Gameplay::Quests::Side {
class SideQuestRunner;
}

namespace Game::App {

class ScriptedSideOrder {
public:
    explicit ScriptedSideOrder(std::string orderId);
    ~ScriptedSideOrder();
    ScriptedSideOrder(const ScriptedSideOrder&) = delete;
    ScriptedSideOrder& operator=(const ScriptedSideOrder&) = delete;

    // `startedOnce`: some start sequence of the run reached play.
    void Tick(float deltaTime, bool startedOnce);

private:
    void StartOnce(Engine::Di::Container& scope);

    std::string _orderId;
    std::unique_ptr<Game::Runtime::Gameplay::Quests::Side::SideQuestRunner> _runner;
    Engine::Di::Container* _scope = nullptr;
    bool _started = false;
};

}  // namespace Game::App
