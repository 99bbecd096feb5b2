/*
 * Feeds made-up touch and mouse frames to an InputHandler and checks the exact sequence of events
 * it raises. Each step first stores a frame in the global Input state and then calls the handler,
 * which reads that state and notifies its subscribers. The subscribers write short strings into
 * one list, so a single comparison covers order, positions and events that must not occur. The
 * touch path goes through CheckInput and the mouse path through EditorInput.
 */
#include "shared/input/InputHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Input;
using Engine::Touch;
using Engine::TouchPhase;
using Game::Inputs::InputHandler;

namespace {

// Subs holds the subscriptions whose callbacks write into Events, so both live in the fixture for
// the whole test.
class InputHandlerTest : public testing::Test {
protected:
    InputHandler* Handler = nullptr;
    std::vector<std::string> Events;
    Engine::SubscriptionBag Subs;

    // The scene runs its start and first update before the subscriptions are made, so nothing
    // raised while starting up ends up in Events.
    void SetUp() override {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Input"));
        Handler = &Engine::GameObject::Create("Input").AddComponent<InputHandler>();
        Handler->OverUiTest = [](glm::vec2 p) { return p.y > 900.0f; };  // a HUD bar at the bottom
        Engine::SceneManager::RunStartAndUpdate();
        Subs += Handler->OnClick.Subscribe([this](glm::vec3 p) { Events.push_back("click " + Str(p)); });
        Subs += Handler->OnMove.Subscribe([this](glm::vec3) { Events.push_back("move"); });
        Subs += Handler->OnStationary.Subscribe([this](glm::vec3) { Events.push_back("still"); });
        Subs += Handler->OnPointerUp.Subscribe([this](glm::vec3 p) { Events.push_back("up " + Str(p)); });
        // Rounded rather than cut, so a float a hair short of -10 still reads "pinch -10".
        Subs += Handler->TouchScrollEvent.Subscribe([this](float a) { Events.push_back("pinch " + std::to_string(static_cast<int>(std::round(a)))); });
    }
    // Input is global, so the last touches would otherwise be seen by the next test.
    void TearDown() override {
        Input::SetFrame({});
        Engine::SceneManager::UnloadAll();
    }
    static std::string Str(glm::vec3 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
    // Plays one frame. The touches must be in place before CheckInput, which reads them from
    // Input.
    void Step(std::vector<Touch> touches) {
        Input::SetFrame(std::move(touches));
        Handler->CheckInput();
    }
    static Touch At(glm::vec2 p, TouchPhase phase, glm::vec2 delta = {}, int finger = 0) { return {finger, p, delta, phase}; }
};

}  // namespace

TEST_F(InputHandlerTest, HoldAwayFromUiClicksAndReleases) {
    Step({At({100, 200}, TouchPhase::Began)});
    EXPECT_TRUE(Handler->IsPressed);
    Step({At({100, 200}, TouchPhase::Stationary)});
    Step({At({120, 200}, TouchPhase::Moved)});
    Step({At({120, 200}, TouchPhase::Ended)});
    // A frame with no touches after a proper Ended must not raise a second release.
    Step({});
    EXPECT_FALSE(Handler->IsPressed);
    EXPECT_EQ(Events, (std::vector<std::string>{"click 100,200", "still", "move", "up 120,200"}));
}

// Where the press began decides about the click: sliding off the bar to y 500 gives a move but no
// late click.
TEST_F(InputHandlerTest, TouchOnUiNeverClicksButItsReleaseStillArrives) {
    Step({At({100, 950}, TouchPhase::Began)});
    EXPECT_TRUE(Handler->IsPressed);
    Step({At({100, 500}, TouchPhase::Moved)});
    Step({At({100, 950}, TouchPhase::Ended)});
    EXPECT_EQ(Events, (std::vector<std::string>{"move", "up 100,950"}));
}

// The two empty frames and the focus loss together give two releases at 0,0, as no touch is left
// to supply a position. A touch first seen as Stationary gives "still" without a click, and
// Disable then releases it at its last position, 30,40.
TEST_F(InputHandlerTest, VanishedTouchFocusAndDisableEndThePress) {
    Step({At({10, 10}, TouchPhase::Began)});
    Step({});
    Step({});
    Handler->OnChangeApplicationFocus(false);
    Step({At({30, 40}, TouchPhase::Stationary)});
    Handler->Disable();
    EXPECT_EQ(Events, (std::vector<std::string>{"click 10,10", "up 0,0", "up 0,0", "still", "up 30,40"}));
    EXPECT_FALSE(Handler->Enabled());
}

// In the first frame the fingers were at 105 and 195 and are now at 100 and 200, so the amount is
// 90 - 100 = -10. The second frame closes by only 0.5 and raises nothing. The third closes by 6,
// but one finger has ended, so it is ignored as well.
TEST_F(InputHandlerTest, PinchAmountIsHowMuchTheFingersClose) {
    Step({At({100, 100}, TouchPhase::Moved, {-5, 0}, 0), At({200, 100}, TouchPhase::Moved, {5, 0}, 1)});
    Step({At({100, 100}, TouchPhase::Moved, {0.5f, 0}, 0), At({200, 100}, TouchPhase::Moved, {0, 0}, 1)});
    Step({At({100, 100}, TouchPhase::Moved, {3, 0}, 0), At({200, 100}, TouchPhase::Ended, {-3, 0}, 1)});
    EXPECT_EQ(Events, (std::vector<std::string>{"pinch -10"}));
}

// The mouse variant: a press away from the UI clicks, holding moves or stands, the release lifts;
// a press that began on the UI neither clicks nor moves, only its release is heard; the wheel
// scrolls the other way round.
TEST_F(InputHandlerTest, TheMouseVariantPlaysAPressAsTheTouchStepDoes) {
    auto mouse = [this](glm::vec2 p, bool held, bool down, bool up, float wheel = 0.0f) {
        Input::SetPointer({p, held, down, up, wheel});
        Handler->EditorInput();
    };
    mouse({100, 200}, true, true, false);
    EXPECT_TRUE(Handler->IsPressed);
    mouse({100, 200}, true, false, false);
    mouse({140, 260}, true, false, false);
    // Release and wheel arrive in the same frame: the release is reported first, and a wheel value
    // of 2 comes out as -2.
    mouse({140, 260}, false, false, true, 2.0f);
    EXPECT_FALSE(Handler->IsPressed);
    EXPECT_EQ(Events, (std::vector<std::string>{"click 100,200", "still", "move", "up 140,260", "pinch -2"}));

    Events.clear();
    mouse({100, 950}, true, true, false);  // on the HUD bar
    mouse({120, 960}, true, false, false);
    mouse({120, 960}, false, false, true);
    EXPECT_EQ(Events, (std::vector<std::string>{"up 120,960"}));
    // Events is not cleared here, so the earlier release stays at the head of the next expected
    // list.
    mouse({100, 200}, true, true, false);
    mouse({130, 200}, true, false, false);
    EXPECT_EQ(Events, (std::vector<std::string>{"up 120,960", "click 100,200", "move"}))
        << "the UI press does not outlive its release";
    // The pointer is global like the touches, and TearDown resets only the touch frame.
    Input::SetPointer({});
}
