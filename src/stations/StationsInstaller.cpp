#include "stations/StationsInstaller.h"

#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/ballistic/PassengerBallisticLauncher.h"

#include <memory>

namespace Game::Runtime::Gameplay::Stations {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    if (step != InstallStep::Autopilot) return;
    container.BindFactory<PassengerBallisticLauncher>(
        [](Container&) { return std::make_unique<PassengerBallisticLauncher>(60.0f); }, Form::SelfAndInterfaces,
        When::FirstUse);
    container.Bind<PassengerBallisticDispatcher>(Form::Self, When::FirstUse);
}

}  // namespace Game::Runtime::Gameplay::Stations
