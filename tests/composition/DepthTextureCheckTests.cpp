// The boot's device check: a device that cannot draw single-channel float targets runs without
// the depth texture; one that can, or whose answer is not known yet, keeps the setting as designed.
#include "composition/boot/AppStartup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

TEST(DepthTextureCheck, OnlyADeviceWithoutFloatTargetsLosesTheDepthTexture) {
    struct Case {
        std::optional<bool> supported;
        bool designed;
        bool expected;
    };
    const std::optional<bool> before = Engine::Renderer::SupportsFloatRedTarget();
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{std::nullopt, true, true},
                         Case{true, false, false}}) {
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Boot"));
        Engine::RenderSettings::Reset();
        Engine::RenderSettings::Current().RequiresDepthTexture = c.designed;
        Engine::Renderer::SetFloatRedTargetSupport(c.supported);
        // Held before Awake: the check alone, without the rest of the boot.
        auto& startup = Engine::GameObject::Create("AppStartup", nullptr, /*deferAwake*/ true)
                            .AddComponent<Game::Runtime::Boot::AppStartup>();
        startup.CheckDepthTextureSupport();
        EXPECT_EQ(Engine::RenderSettings::Current().RequiresDepthTexture, c.expected)
            << (c.supported ? (*c.supported ? "supported" : "unsupported") : "unknown") << " designed " << c.designed;
        Engine::SceneManager::UnloadAll();
    }
    Engine::Renderer::SetFloatRedTargetSupport(before);
    Engine::RenderSettings::Reset();
}
