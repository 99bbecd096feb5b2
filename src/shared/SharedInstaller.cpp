#include "shared/SharedInstaller.h"

#include "frame/config/MainConfig.h"
#include "shared/locations/LocationSlotResolver.h"
#include "shared/locations/ProgressionChainBuilder.h"
#include "shared/tapfever/TapFeverService.h"

#include <memory>

namespace Game::Runtime::Services {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::TapFever:
            container.Bind<::Game::App::Scripts::Runtime::Services::TapFever::TapFeverService>(Form::Self, When::FirstUse);
            break;
        case InstallStep::Locations:
            container.BindFactory<Gameplay::Locations::LocationSlotResolver>(
                [](Container& c) {
                    return std::make_unique<Gameplay::Locations::LocationSlotResolver>(c.Resolve<Data::Configs::MainConfig>());
                },
                Form::Self, When::FirstUse);
            container.Bind<Gameplay::Locations::ProgressionChainBuilder>(Form::Self, When::FirstUse);
            break;
        default:
            break;
    }
}

}  // namespace Game::Runtime::Services
