#pragma once
// Turns SDL's mouse, wheel and finger events into the frame's touches: the left mouse button is
// a finger, the wheel a pinch, real fingers are numbered from the lowest free id. A press and a
// release inside one frame still show as Began, then Ended the frame after, so taps are never lost.
#include "platform/input/Input.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Engine {

class SdlTouchInput {
public:
    static constexpr float kWheelPinchPixels = 40.0f;  // pinch per wheel notch

    // Mouse coordinates are window points; the screen is in drawable pixels.
    void SetWindowScale(glm::vec2 pixelsPerPoint) { _pixelsPerPoint = pixelsPerPoint; }
    void SetScreenSize(glm::vec2 pixels) { _screenSize = pixels; }

    void BeginFrame();
    void HandleEvent(const SDL_Event& event);
    // Ends every touch with Canceled (focus lost: a release may never come).
    void CancelAll();
    // Builds the frame's touches and hands them to Input.
    void EndFrame();

    const std::vector<Touch>& FrameTouches() const { return _frame; }
    float FramePinch() const { return _framePinch; }

private:
    struct Tracked {
        bool mouse = false;
        int64_t sourceId = 0;
        int fingerId = 0;
        glm::vec2 position{0.0f};
        glm::vec2 frameStart{0.0f};
        bool began = false;
        bool moved = false;
        bool released = false;
        bool canceled = false;
        bool reportedEnd = false;
    };
    Tracked* Find(bool mouse, int64_t sourceId);
    void Press(bool mouse, int64_t sourceId, glm::vec2 position);
    void Move(bool mouse, int64_t sourceId, glm::vec2 position);
    void Release(bool mouse, int64_t sourceId, glm::vec2 position);
    int FreeFingerId() const;

    std::vector<Tracked> _tracked;
    std::vector<Touch> _frame;
    float _pinch = 0.0f;
    PointerState _pointer;
    float _framePinch = 0.0f;
    glm::vec2 _pixelsPerPoint{1.0f};
    glm::vec2 _screenSize{540.0f, 960.0f};
};

}  // namespace Engine
