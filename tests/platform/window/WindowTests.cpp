/*
 * Checks a real window made through SDL's offscreen driver: its GL context and size, and the way
 * events pushed into SDL's queue come out as touches, pause notices and a quit request. Each test
 * pushes events, polls or runs a frame, then reads the static Input, Screen or Application state.
 * That state outlives a test, so the fixture clears part of it afterwards.
 */
#include "platform/app/Application.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace {

class OffscreenWindow : public testing::Test {
protected:
    void SetUp() override {
        WindowOptions options;
        options.Width = 200;
        options.Height = 300;
        options.Offscreen = true;
        options.VSync = false;
        window = Window::Open(options);
        // The skip returns from SetUp and the test body is not run, but TearDown still is, with a
        // null window.
        if (!window) GTEST_SKIP() << "No OpenGL ES 3 window could be made (SDL offscreen driver); skipped";
        window->PollEvents();  // drain the opening events
    }
    void TearDown() override {
        window.reset();
        FrameLoop::ClearHooks();
        Application::Reset();
        Input::SetFrame({});
    }
    void Push(SDL_Event e) {
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) e.button.windowID = SDL_GetWindowID(window->Handle());
        if (e.type == SDL_MOUSEMOTION) e.motion.windowID = SDL_GetWindowID(window->Handle());
        // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
        // value on error. A failed ASSERT here leaves Push only, not the calling test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    std::unique_ptr<Window> window;
};

TEST_F(OffscreenWindow, OpensAGlEs3ContextAndSizesTheScreen) {
    EXPECT_NE(window->GlVersion().find("OpenGL ES 3"), std::string::npos) << window->GlVersion();
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(200, 300));
    EXPECT_EQ(Screen::Width(), 200);
    EXPECT_EQ(Screen::Height(), 300);
}

TEST_F(OffscreenWindow, MouseEventsBecomeTouchesInTheInputPhase) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 40;
    down.button.y = 60;
    Push(down);
    // No direct poll here: the frame itself must fetch the queued press.
    FrameLoop::RunFrame(1.0f / 60.0f);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, glm::vec2(40, 60));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    Push(up);
    EXPECT_TRUE(window->PollEvents());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    // An ended touch lasts for one poll, so this second one, with no new events, empties the list.
    window->PollEvents();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(OffscreenWindow, LifecycleAndQuitArriveThroughPolling) {
    std::vector<bool> pauses;
    auto sub = Application::OnPause.Subscribe([&](bool p) { pauses.push_back(p); });
    SDL_Event e{};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    Push(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    Push(e);
    EXPECT_TRUE(window->PollEvents());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    e.type = SDL_QUIT;
    Push(e);
    EXPECT_FALSE(window->PollEvents());
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
