#pragma once
// The app's entry point, the one component of the boot scene: it applies the device settings of
// the run, runs the boot operations behind the loading screen, loads the saved state once,
// reports the game start and opens "Game".
#include "composition/boot/ILoadingOperation.h"
#include "composition/boot/LoadingScreenProvider.h"
#include "frame/save/Repository.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "shared/scenes/SceneService.h"

namespace Game::Runtime::Boot {

class AppStartup final : public Engine::Component {
public:
    void Construct(Engine::Di::Container& container, Services::Scenes::SceneService& sceneService,
                   LoadingOperations::LoadingScreenProvider& loadingScreenProvider,
                   Services::SaveLoad::Repository& repository);
    RAILTRIP_INJECT(Construct)

    void SetEventSystem(Engine::GameObject& eventSystem) { _eventSystem = &eventSystem; }

    LoadingOperations::LoadingQueue GetLoadingOperations();
    void CheckStatedGame();
    // A device that cannot draw single-channel float targets runs without the depth texture.
    void CheckDepthTextureSupport();

protected:
    void Awake() override;
    void Start() override;

private:
    static Engine::Task<void> Boot(Engine::Handle<AppStartup> self);

    Engine::Di::Container* _container = nullptr;
    Engine::Handle<Engine::GameObject> _eventSystem;
    Services::Scenes::SceneService* _sceneService = nullptr;
    LoadingOperations::LoadingScreenProvider* _loadingScreenProvider = nullptr;
    Services::SaveLoad::Repository* _repository = nullptr;
    bool _depthCheckPending = false;
};

}  // namespace Game::Runtime::Boot
