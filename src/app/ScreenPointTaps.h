#pragma once
// Taps of a person at screen points (pixels, y down), one after the other: a finger comes down
// for a frame and lifts the next, on its own finger so a held screen stays held. The launcher
// uses it to press the HUD's real buttons where they are drawn.
#include "platform/input/Input.h"

#include <glm/glm.hpp>

#include <deque>

namespace Game::App {

class ScreenPointTaps {
public:
    static constexpr int FingerId = 7;

    ScreenPointTaps();
    ~ScreenPointTaps();
    ScreenPointTaps(const ScreenPointTaps&) = delete;
    ScreenPointTaps& operator=(const ScreenPointTaps&) = delete;

    void Tap(glm::vec2 screenPoint) { _queue.push_back(screenPoint); }
    bool IsIdle() const { return _queue.empty() && _step == 0; }
    int TapsMade() const { return _taps; }

private:
    void AddTouches();

    std::deque<glm::vec2> _queue;
    glm::vec2 _current{0.0f};
    int _step = 0;
    int _taps = 0;
    int _inputHook = 0;
};

}  // namespace Game::App
