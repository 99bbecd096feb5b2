#pragma once
// Taps HUD buttons by their object names, one after another, as a finger on the screen would:
// down on the button's rectangle in one frame, up over it in the next. Used by --tap to bring the
// game into a view (the overview, the locations map) for screenshots and UI dumps.
#include "platform/input/Input.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::App {

class ScriptedTaps {
public:
    ScriptedTaps() = default;
    ~ScriptedTaps();
    ScriptedTaps(const ScriptedTaps&) = delete;
    ScriptedTaps& operator=(const ScriptedTaps&) = delete;

    // `names`: the buttons' object names; `startAfter`: game seconds of play before the first tap;
    // `spacing`: seconds between taps.
    void Start(std::vector<std::string> names, float startAfter = 2.0f, float spacing = 1.0f);
    // Once per frame before the frame runs, while the game plays.
    void Tick(float deltaTime);
    bool IsDone() const { return _next >= _names.size(); }

private:
    static bool Matches(const Engine::GameObject& object, const std::string& path);

    std::vector<std::string> _names;
    size_t _next = 0;
    float _wait = 0.0f;
    float _spacing = 1.0f;
    bool _down = false;
    glm::vec2 _point{0.0f};
    std::vector<Engine::Touch> _frame;  // this frame's finger, added in the input phase
    int _inputHook = 0;
};

}  // namespace Game::App
