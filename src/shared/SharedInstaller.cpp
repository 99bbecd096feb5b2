/*
 * Fills the gameplay container with shared services, one install step per call, and registers
 * effect templates in a separate library. The caller picks the order by the steps it passes. Some
 * steps create components in the scene at once and bind the finished instance, while others only
 * bind a type for the container to build. What a step resolves on the spot must therefore be bound
 * earlier, while a factory's needs can wait.
 */
#include "shared/SharedInstaller.h"

#include "frame/config/MainConfig.h"
#include "shared/connectivity/ConnectivityService.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/factories/QuestTriggerFactory.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"
#include "shared/factories/VfxTemplates.h"
#include "shared/locations/LocationSlotResolver.h"
#include "shared/locations/ProgressionChainBuilder.h"
#include "shared/scenes/SceneService.h"
#include "shared/tapfever/TapFeverService.h"
#include "shared/ticks/UpdateEntityService.h"
#include "shared/time/PlayerTimeService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "shared/input/InputHandler.h"
#include "shared/input/UIElementInteractor.h"

#include <memory>

namespace Game::Runtime::Services {

using Engine::Di::Container;
using Engine::Di::Form;
using Engine::Di::When;
using Installers::InstallStep;

namespace {
// Binds types only; no factory is constructed by this function itself.
void BindFactories(Container& container) {
    container.Bind<Factories::Factory>();
    container.Bind<Factories::UIElementFactory>(Form::SelfAndInterfaces);
    container.Bind<Items::ItemGenerator>();
    container.Bind<Factories::TrainWagonFactory>();
    container.Bind<Factories::VfxFactory>(Form::SelfAndInterfaces);
    container.Bind<Factories::QuestTriggerFactory>();
}
}  // namespace

void Install(Container& container, InstallStep step) {
    switch (step) {
        // The canvas is resolved immediately, so it must be bound before this step runs.
        case InstallStep::UiInput:
            // Sits on the HUD canvas: the canvases under it are the ones it tests.
            container.BindInstance(
                container.Resolve<Engine::Ui::Canvas>().gameObject().AddComponent<Input::UIElementInteractor>());
            break;
        case InstallStep::InputHandler:
            // The handler gets a game object of its own, so it does not depend on the canvas as
            // the tester does.
            container.BindInstance(Engine::GameObject::Create("InputHandler").AddComponent<::Game::Inputs::InputHandler>());
            break;
        case InstallStep::Scenes:
            container.Bind<Scenes::SceneService>(Form::SelfAndInterfaces);
            container.Bind<Entities::UpdateEntityService>(Form::SelfAndInterfaces);
            container.Bind<PlayerTime::PlayerTimeService>();
            break;
        case InstallStep::Connectivity:
            container.Bind<Connectivity::ConnectivityService>(Form::SelfAndInterfaces);
            break;
        case InstallStep::Factories:
            BindFactories(container);
            break;
        case InstallStep::TapFever:
            // Creation waits until something first asks for the service.
            container.Bind<::Game::App::Scripts::Runtime::Services::TapFever::TapFeverService>(Form::Self, When::FirstUse);
            break;
        case InstallStep::Locations:
            // The lambda hands the config to the constructor. It runs at first use, so MainConfig
            // has to be bound by then and not necessarily when this step runs.
            container.BindFactory<Gameplay::Locations::LocationSlotResolver>(
                [](Container& c) {
                    return std::make_unique<Gameplay::Locations::LocationSlotResolver>(c.Resolve<Data::Configs::MainConfig>());
                },
                Form::Self, When::FirstUse);
            container.Bind<Gameplay::Locations::ProgressionChainBuilder>(Form::Self, When::FirstUse);
            break;
        // A step with no case here binds nothing, so a caller can pass it without harm to the
        // bindings.
        default:
            break;
    }
}

// Takes the config directly instead of a container, so it needs no install step to have run.
void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    Factories::VfxTemplates::Register(library, config.Factory.VfxCollection);
}

}  // namespace Game::Runtime::Services
