#include "app/ScreenPointTaps.h"

#include "platform/core/FrameLoop.h"

#include <vector>

namespace Game::App {

namespace {
// After the scripted player's finger (order 50), before the UI routes the touches (order 100).
constexpr int kInputOrder = 60;
}  // namespace

ScreenPointTaps::ScreenPointTaps() {
    _inputHook = Engine::FrameLoop::AddHook(Engine::FramePhase::Input, [this] { AddTouches(); }, kInputOrder);
}

ScreenPointTaps::~ScreenPointTaps() {
    if (_inputHook) Engine::FrameLoop::RemoveHook(_inputHook);
}

void ScreenPointTaps::AddTouches() {
    std::vector<Engine::Touch> touches;
    for (const auto& touch : Engine::Input::Touches())
        if (touch.FingerId != FingerId) touches.push_back(touch);
    if (_step == 0 && !_queue.empty()) {
        _current = _queue.front();
        _queue.pop_front();
        touches.push_back({FingerId, _current, {0.0f, 0.0f}, Engine::TouchPhase::Began});
        _step = 1;
    } else if (_step == 1) {
        touches.push_back({FingerId, _current, {0.0f, 0.0f}, Engine::TouchPhase::Ended});
        ++_taps;
        _step = 2;
    } else if (_step == 2) {
        // The lifted finger is gone the frame after (headless runs have no backend to clear it).
        _step = 0;
    } else {
        return;
    }
    Engine::Input::SetFrame(std::move(touches), Engine::Input::PinchDelta());
}

}  // namespace Game::App
