#pragma once
// A small offscreen GL context with a renderer and an empty active scene, for the tests that draw
// and read the pixels back. Skips the test where no context can be made.
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

class OffscreenContext : public testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit OffscreenContext(const char* sceneName) : _sceneName(sceneName) {}

    void SetUp() override {
        Engine::RenderSettings::Reset();
        Engine::WindowOptions options;
        options.Width = kWidth;
        options.Height = kHeight;
        options.Offscreen = true;
        options.Hidden = true;
        options.VSync = false;
        window = Engine::Window::Open(options);
        if (!window) GTEST_SKIP() << "No OpenGL ES 3 context could be made (SDL offscreen driver); render tests skipped";
        renderer = std::make_unique<Engine::Renderer>(window.get());
        ASSERT_TRUE(renderer->IsDrawing());
        scene = &Engine::SceneManager::CreateScene(_sceneName);
        Engine::SceneManager::SetActiveScene(scene);
    }
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        renderer.reset();
        window.reset();
        Engine::FrameLoop::ClearHooks();
        Engine::RenderSettings::Reset();
    }

    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    Engine::Scene* scene = nullptr;

private:
    const char* _sceneName;
};
