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

class InputHandlerTest : public testing::Test {
protected:
    InputHandler* Handler = nullptr;
    std::vector<std::string> Events;
    Engine::SubscriptionBag Subs;

    void SetUp() override {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Input"));
        Handler = &Engine::GameObject::Create("Input").AddComponent<InputHandler>();
        Handler->OverUiTest = [](glm::vec2 p) { return p.y > 900.0f; };  // a HUD bar at the bottom
        Engine::SceneManager::RunStartAndUpdate();
        Subs += Handler->OnClick.Subscribe([this](glm::vec3 p) { Events.push_back("click " + Str(p)); });
        Subs += Handler->OnMove.Subscribe([this](glm::vec3) { Events.push_back("move"); });
        Subs += Handler->OnStationary.Subscribe([this](glm::vec3) { Events.push_back("still"); });
        Subs += Handler->OnPointerUp.Subscribe([this](glm::vec3 p) { Events.push_back("up " + Str(p)); });
        Subs += Handler->TouchScrollEvent.Subscribe([this](float a) { Events.push_back("pinch " + std::to_string(static_cast<int>(std::round(a)))); });
    }
    void TearDown() override {
        Input::SetFrame({});
        Engine::SceneManager::UnloadAll();
    }
    static std::string Str(glm::vec3 p) { return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)); }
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
    Step({});
    EXPECT_FALSE(Handler->IsPressed);
    EXPECT_EQ(Events, (std::vector<std::string>{"click 100,200", "still", "move", "up 120,200"}));
}

TEST_F(InputHandlerTest, TouchOnUiNeverClicksButItsReleaseStillArrives) {
    Step({At({100, 950}, TouchPhase::Began)});
    EXPECT_TRUE(Handler->IsPressed);
    Step({At({100, 500}, TouchPhase::Moved)});
    Step({At({100, 950}, TouchPhase::Ended)});
    EXPECT_EQ(Events, (std::vector<std::string>{"move", "up 100,950"}));
}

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

TEST_F(InputHandlerTest, PinchAmountIsHowMuchTheFingersClose) {
    Step({At({100, 100}, TouchPhase::Moved, {-5, 0}, 0), At({200, 100}, TouchPhase::Moved, {5, 0}, 1)});
    Step({At({100, 100}, TouchPhase::Moved, {0.5f, 0}, 0), At({200, 100}, TouchPhase::Moved, {0, 0}, 1)});
    Step({At({100, 100}, TouchPhase::Moved, {3, 0}, 0), At({200, 100}, TouchPhase::Ended, {-3, 0}, 1)});
    EXPECT_EQ(Events, (std::vector<std::string>{"pinch -10"}));
}
