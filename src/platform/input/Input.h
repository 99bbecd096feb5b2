#pragma once
// Touches of this frame in screen pixels (origin top-left, y down). A backend (the SDL window,
// a scripted source in tests and headless runs) fills them at the start of each frame.
#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    TouchPhase Phase = TouchPhase::Began;
};

// The mouse of a desktop window this frame: where it points, its primary button and its wheel.
struct PointerState {
    glm::vec2 Position{0.0f};
    bool Held = false;      // the primary button is down
    bool WentDown = false;  // ... since the last frame
    bool WentUp = false;
    float WheelY = 0.0f;    // vertical wheel movement of the frame
};

class Input {
public:
    static const PointerState& Pointer();
    // Backends only.
    static void SetPointer(const PointerState& pointer);

    static const std::vector<Touch>& Touches();
    static int TouchCount();
    static const Touch* GetTouch(int fingerId);
    // Two-finger pinch (or mouse wheel) change of this frame; positive spreads.
    static float PinchDelta();

    // Backends only: the touches and pinch of the frame about to run.
    static void SetFrame(std::vector<Touch> touches, float pinchDelta = 0.0f);
};

}  // namespace Engine
