#pragma once
// What the scripted player does about the game flow, as a person would, with the real buttons
// where they are drawn: it takes a level-up reward plain ("no thanks"), collects the offline
// earnings by closing their window, goes on from the welcome of a new location, and, when asked
// to move on, once the current location is at its last level and the next can be opened, leaves
// by the exit's button when the train waits in the open exit, else opens the locations map and
// travels there from the next location's card.
#include "app/ScreenPointTaps.h"

#include <glm/glm.hpp>

#include <initializer_list>
#include <memory>
#include <string>

namespace Engine {
class Component;
class Transform;
}  // namespace Engine
namespace Game::Runtime::UI {
class BaseUIWindow;
}

namespace Game::App {

class ScriptedFlow {
public:
    // `moveOn`: travel on to the next location when it can be opened. `keepOpen`: the window left
    // for the person running the game (a --open-window name), not answered.
    explicit ScriptedFlow(bool moveOn, std::string keepOpen = {}) : _moveOn(moveOn), _keepOpen(std::move(keepOpen)) {}

    // Once per frame, before the frame runs (unscaled seconds).
    void Tick(float deltaTime);
    int Taps() const { return _taps; }

private:
    bool AnswerWindow(Runtime::UI::BaseUIWindow& window);
    bool MoveOn();
    void TapAt(Engine::Component* element);
    // A tap at the first of these points of the element (fractions of its rectangle) that it takes.
    void TapAt(Engine::Transform& element, std::initializer_list<glm::vec2> at);

    bool _moveOn;
    std::string _keepOpen;
    std::unique_ptr<ScreenPointTaps> _fingers;
    const void* _seenWindow = nullptr;
    const void* _closingLogged = nullptr;
    float _seenFor = 0.0f;
    float _cooldown = 0.0f;
    int _taps = 0;
};

}  // namespace Game::App
