#pragma once
// A scene whose objects run routines and tweens: the frame loop, the clock, the scheduler and the
// tweens start fresh with an empty active scene, and end in the one order that lets nothing
// resume on a freed object (tweens killed, then the scheduler, the tweens and the scenes).
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

#include <string>

namespace TestSupport {

inline void StartRoutineScene(const std::string& name) {
    Engine::FrameLoop::ClearHooks();
    Engine::Time::Reset();
    Engine::Async::Install();
    Engine::Tween::Install();
    Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene(name));
}

inline void EndRoutineScene() {
    Engine::Tween::KillAll();
    Engine::Async::Uninstall();
    Engine::Tween::Uninstall();
    Engine::SceneManager::UnloadAll();
    Engine::FrameLoop::ClearHooks();
    Engine::Time::Reset();
}

}  // namespace TestSupport
