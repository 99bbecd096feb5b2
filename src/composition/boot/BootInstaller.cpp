#include "composition/boot/BootInstaller.h"

#include "composition/boot/AppStartup.h"
#include "composition/boot/LoadingScreenProvider.h"

namespace Game::Runtime::Boot {

void BootInstaller::Build(Engine::SceneContext& context) {
    auto& eventSystem = Engine::GameObject::Create("EventSystem");
    auto& startupObject = Engine::GameObject::Create("AppStartup");
    auto& startup = startupObject.AddComponent<AppStartup>();
    startup.SetEventSystem(eventSystem);

    context.container.Bind<LoadingOperations::LoadingScreenProvider, LoadingOperations::ILoadingScreenProvider>(
        Engine::Di::Form::SelfAndInterfaces);
    context.container.BindInstance(startup);
}

}  // namespace Game::Runtime::Boot
