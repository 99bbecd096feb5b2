#pragma once
// The "TrainShowcase" scene, built in code: a sunny meadow strip with the endless track, its own
// sun, and the camera that films the preview train. Everything sits on the showcase layer.
#include "platform/scene/SceneLoader.h"

namespace Game::Runtime::Gameplay::Customization {

class ShowcaseScene {
public:
    static constexpr const char* SceneName = "TrainShowcase";

    static void Build(Engine::SceneContext& context);
    static void Register() { Engine::SceneLoader::Register(SceneName, &Build); }
};

}  // namespace Game::Runtime::Gameplay::Customization
