/*
 * Fills the boot scene: an event system object, the AppStartup component and the consent canvas,
 * then the bindings of the boot scope.
 */
#include "composition/boot/BootInstaller.h"

#include "composition/boot/AppStartup.h"
#include "composition/boot/LoadingScreenProvider.h"
#include "platform/ui/Canvas.h"
#include "hud/windows/online/GdprWindow.h"

namespace Game::Runtime::Boot {

// The consent notice of the boot's consent request, above the loading screen.
void BootInstaller::AddConsentNotice() {
    auto& canvas = Engine::GameObject::Create("ConsentCanvas").AddComponent<Engine::Ui::Canvas>();
    // The loading screen's canvas sorts at 1000, so this must stay higher for the notice to cover
    // it.
    canvas.SortOrder = 1100;
    canvas.FitScreen();
    Gameplay::UI::GdprWindow::Build(canvas.Rect());
}

void BootInstaller::Build(Engine::SceneContext& context) {
    auto& eventSystem = Engine::GameObject::Create("EventSystem");
    auto& startupObject = Engine::GameObject::Create("AppStartup");
    auto& startup = startupObject.AddComponent<AppStartup>();
    startup.SetEventSystem(eventSystem);
    AddConsentNotice();

    // Bound under both types because AppStartup asks for the concrete class, not the interface.
    context.container.Bind<LoadingOperations::LoadingScreenProvider, LoadingOperations::ILoadingScreenProvider>(
        Engine::Di::Form::SelfAndInterfaces);
    context.container.BindInstance(startup);
}

}  // namespace Game::Runtime::Boot
