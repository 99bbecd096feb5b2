/*
 * Holds the frame's touches, pinch and pointer in file-level state that a backend overwrites;
 * touches and pointer are handed out by reference, so readers see each new frame in place.
 */
#include "platform/input/Input.h"

namespace Engine {
namespace {
std::vector<Touch> g_touches;
float g_pinch = 0.0f;
PointerState g_pointer;
}  // namespace

const PointerState& Input::Pointer() { return g_pointer; }
void Input::SetPointer(const PointerState& pointer) { g_pointer = pointer; }

const std::vector<Touch>& Input::Touches() { return g_touches; }
int Input::TouchCount() { return static_cast<int>(g_touches.size()); }
// The result points into the stored list, so it is good only until the next SetFrame.
const Touch* Input::GetTouch(int fingerId) {
    for (auto& t : g_touches)
        if (t.FingerId == fingerId) return &t;
    return nullptr;
}
float Input::PinchDelta() { return g_pinch; }
void Input::SetFrame(std::vector<Touch> touches, float pinchDelta) {
    g_touches = std::move(touches);
    g_pinch = pinchDelta;
}

}  // namespace Engine
