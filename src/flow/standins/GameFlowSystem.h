#pragma once
// Stand-in for the start of play until the real game flow exists: nothing to switch on yet.
namespace Game::Runtime::Systems {

class GameFlowSystem final {
public:
    void Start() { _isStarted = true; }
    bool IsStarted() const { return _isStarted; }

private:
    bool _isStarted = false;
};

}  // namespace Game::Runtime::Systems
