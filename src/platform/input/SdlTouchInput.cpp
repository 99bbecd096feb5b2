/*
 * Gathers one frame of SDL mouse and finger events into touches with stable ids. BeginFrame drops
 * touches whose end was reported and clears the per-frame marks, HandleEvent changes the tracked
 * list through Press, Move and Release, and EndFrame turns that list into phases and passes
 * touches, pinch and pointer to Input. The three must run in that order each frame. Events only
 * set marks; a touch's phase is chosen once, in EndFrame.
 */
#include "platform/input/SdlTouchInput.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

SdlTouchInput::Tracked* SdlTouchInput::Find(bool mouse, int64_t sourceId) {
    // A touch whose end was reported stays listed until BeginFrame, but a new press from the same
    // source must not revive it.
    for (auto& t : _tracked)
        if (t.mouse == mouse && t.sourceId == sourceId && !t.reportedEnd) return &t;
    return nullptr;
}

int SdlTouchInput::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = false;
        // Ended touches still in the list keep their id taken. With 0 and 2 in use the answer is
        // 1.
        for (auto& t : _tracked) used |= t.fingerId == id;
        if (!used) return id;
    }
}

void SdlTouchInput::BeginFrame() {
    _tracked.erase(std::remove_if(_tracked.begin(), _tracked.end(), [](const Tracked& t) { return t.reportedEnd; }),
                   _tracked.end());
    for (auto& t : _tracked) {
        t.began = false;
        t.moved = false;
        t.frameStart = t.position;
    }
    _pinch = 0.0f;
}

void SdlTouchInput::Press(bool mouse, int64_t sourceId, glm::vec2 position) {
    if (auto* t = Find(mouse, sourceId)) {
        // Pressed again before its release was reported: the same touch goes on.
        t->released = false;
        t->moved = true;
        t->position = position;
        return;
    }
    Tracked t;
    t.mouse = mouse;
    t.sourceId = sourceId;
    t.fingerId = FreeFingerId();
    t.position = t.frameStart = position;
    t.began = true;
    _tracked.push_back(t);
}

void SdlTouchInput::Move(bool mouse, int64_t sourceId, glm::vec2 position) {
    // Moves after the release are ignored, so the touch ends where the finger was lifted.
    if (auto* t = Find(mouse, sourceId); t && !t->released) {
        t->position = position;
        t->moved = true;
    }
}

void SdlTouchInput::Release(bool mouse, int64_t sourceId, glm::vec2 position) {
    if (auto* t = Find(mouse, sourceId); t && !t->released) {
        t->position = position;
        t->released = true;
    }
}

void SdlTouchInput::CancelAll() {
    for (auto& t : _tracked)
        if (!t.released) {
            t.released = true;
            t.canceled = true;
        }
}

void SdlTouchInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also sends mouse events made from touches; taking them would count one finger
            // twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const glm::vec2 p = glm::vec2(static_cast<float>(e.button.x), static_cast<float>(e.button.y)) * _pixelsPerPoint;
            _pointer.Position = p;
            _pointer.Held = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.type == SDL_MOUSEBUTTONDOWN) _pointer.WentDown = true;
            else _pointer.WentUp = true;
            if (e.type == SDL_MOUSEBUTTONDOWN) Press(true, 0, p);
            else Release(true, 0, p);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            _pointer.Position = glm::vec2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)) * _pixelsPerPoint;
            Move(true, 0, _pointer.Position);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel arrives with its sign reversed, so it is turned back: a preciseY of
            // 0.5 gives 20 pixels of pinch, and flipped it gives -20.
            _pinch += e.wheel.preciseY * kWheelPinchPixels * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            _pointer.WheelY += e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as 0 to 1 of the window, so x 0.5 on a screen 540 pixels
            // wide is 270.
            const glm::vec2 p{e.tfinger.x * _screenSize.x, e.tfinger.y * _screenSize.y};
            if (e.type == SDL_FINGERDOWN) Press(false, e.tfinger.fingerId, p);
            else if (e.type == SDL_FINGERMOTION) Move(false, e.tfinger.fingerId, p);
            else Release(false, e.tfinger.fingerId, p);
            break;
        }
        default:
            break;
    }
}

void SdlTouchInput::EndFrame() {
    _frame.clear();
    for (auto& t : _tracked) {
        Touch touch;
        touch.FingerId = t.fingerId;
        touch.Position = t.position;
        touch.DeltaPosition = t.position - t.frameStart;
        // Began wins over released, so a press and release in one frame shows Began now; the
        // released mark outlives BeginFrame and gives Ended next time.
        if (t.began) {
            touch.Phase = TouchPhase::Began;
            touch.DeltaPosition = glm::vec2(0.0f);
        } else if (t.released) {
            touch.Phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.reportedEnd = true;
        } else if (t.moved && touch.DeltaPosition != glm::vec2(0.0f)) {
            touch.Phase = TouchPhase::Moved;
        } else {
            touch.Phase = TouchPhase::Stationary;
        }
        _frame.push_back(touch);
    }
    std::sort(_frame.begin(), _frame.end(), [](const Touch& a, const Touch& b) { return a.FingerId < b.FingerId; });

    // Two fingers that were both down last frame: the change of their distance is the pinch.
    float fingerPinch = 0.0f;
    // A finger that began this frame has no earlier distance to compare. Two fingers going from
    // 100 to 130 pixels apart give a pinch of 30.
    std::vector<const Tracked*> held;
    for (auto& t : _tracked)
        if (!t.mouse && !t.began) held.push_back(&t);
    if (held.size() >= 2) {
        std::sort(held.begin(), held.end(), [](auto* a, auto* b) { return a->fingerId < b->fingerId; });
        const float before = glm::length(held[0]->frameStart - held[1]->frameStart);
        const float now = glm::length(held[0]->position - held[1]->position);
        fingerPinch = now - before;
    }
    _framePinch = _pinch + fingerPinch;
    Input::SetFrame(_frame, _framePinch);
    Input::SetPointer(_pointer);
    // Position and Held carry on to the next frame; the edges and the wheel count for one frame
    // only.
    _pointer.WentDown = _pointer.WentUp = false;
    _pointer.WheelY = 0.0f;
}

}  // namespace Engine
