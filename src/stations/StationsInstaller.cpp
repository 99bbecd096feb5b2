/*
 * Binds the station services one install step at a time: a call adds what belongs to its step and
 * leaves the container alone on other steps. The progression manager, the character factory and
 * the jump launcher with its dispatcher each wait for their own step. Template registration is
 * handed on to the character factory.
 */
#include "stations/StationsInstaller.h"

#include "frame/providers/TrainStatsDataProvider.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/ballistic/PassengerBallisticDispatcher.h"
#include "stations/ballistic/PassengerBallisticLauncher.h"
#include "stations/progression/IProgressionTaskShortcuts.h"
#include "stations/progression/ProgressionManager.h"
#include "stations/units/CharacterFactory.h"

#include <memory>

namespace Game::Runtime::Gameplay::Stations {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    if (step == InstallStep::Progression) container.Bind<ProgressionManager>(Form::SelfAndInterfaces);
    // The character factory's units are the stations' passengers, so it lives with them.
    if (step == InstallStep::Factories) container.Bind<Units::CharacterFactory>(Form::SelfAndInterfaces);
    if (step != InstallStep::Autopilot) return;
    // The launcher's constructor takes a plain float, so a factory supplies it: 60 launches a
    // second, or one about every 17 ms.
    container.BindFactory<PassengerBallisticLauncher>(
        [](Container&) { return std::make_unique<PassengerBallisticLauncher>(60.0f); }, Form::SelfAndInterfaces,
        When::FirstUse);
    container.Bind<PassengerBallisticDispatcher>(Form::Self, When::FirstUse);
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    Units::CharacterFactory::RegisterTemplates(library, config);
}

}  // namespace Game::Runtime::Gameplay::Stations
