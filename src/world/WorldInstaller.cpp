/*
 * Adds the world's objects and services to the container one step per call, and separately fills
 * the template library they build from. Each call of Install handles just the step it is given,
 * and a step without a case here changes nothing. The camera must already be resolvable when the
 * MainCamera and WorldObjects steps run, and the main configuration too for the latter.
 */
#include "world/WorldInstaller.h"

#include "frame/config/MainConfig.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "shared/factories/ItemGenerator.h"
#include "world/animals/AnimalFactory.h"
#include "world/animals/AnimalsBuilder.h"
#include "world/arrows/ArrowIndicator.h"
#include "world/arrows/ArrowIndicatorService.h"
#include "world/audio/AudioManager.h"
#include "world/build/WorldTemplates.h"
#include "world/camera/MainCameraHolder.h"
#include "world/camera/VirtualCameraController.h"
#include "world/map/WorldTag.h"
#include "world/vehicles/VehicleFactory.h"

#include <memory>

namespace Game::Runtime::Gameplay::World {

using Engine::Di::Container;
using Engine::Di::Form;
using Installers::InstallStep;

void Install(Container& container, InstallStep step) {
    switch (step) {
        case InstallStep::MainCamera: {
            // Resolved here and not inside the factory, so a missing camera shows up during this
            // step. The lambda keeps a reference, so the camera must live at least as long as the
            // binding can still create the holder.
            auto& camera = container.Resolve<Engine::Camera>();
            container.BindFactory<MainCameraHolder>(
                [&camera](Container&) { return std::make_unique<MainCameraHolder>(camera); }, Form::SelfAndInterfaces);
            break;
        }
        case InstallStep::WorldObjects: {
            container.BindInstance(Engine::GameObject::Create("World").AddComponent<WorldTag>());
            auto& cameraRig = Engine::GameObject::Create("VirtualCameraController").AddComponent<VirtualCameraController>();
            // The rig is given its camera transform and settings by hand before it is bound, so
            // whoever resolves it gets a configured one.
            cameraRig._mainCamera = &container.Resolve<Engine::Camera>().transform();
            cameraRig.Construct(container.Resolve<Data::Configs::MainConfig>().Camera);
            container.BindInstance(cameraRig, Form::SelfAndInterfaces);
            break;
        }
        case InstallStep::Audio:
            container.BindInstance(Engine::GameObject::Create("AudioManager").AddComponent<Audio::AudioManager>());
            break;
        case InstallStep::Arrows:
            container.Bind<ArrowIndicator::ArrowIndicatorService>();
            break;
        case InstallStep::Factories:
            // The vehicles are the world's road traffic.
            container.Bind<VehicleFactory>(Form::SelfAndInterfaces);
            container.Bind<Animals::AnimalFactory>();
            break;
        default:
            break;
    }
}

void RegisterTemplates(Engine::TemplateLibrary& library, const Data::Configs::MainConfig& config) {
    // Without a window nothing is drawn: the worlds are built without their meshes.
    WorldTemplates::Register(library, Engine::Renderer::FramesShown());
    VehicleFactory::Register(library);
    // AnimalFactory looks templates up by the names in the configuration, so it can make a camel
    // only if this name is listed there. The default argument gives this template its mesh
    // whatever FramesShown says.
    library.Add(Animals::AnimalsBuilder::CamelTemplateName, Animals::AnimalsBuilder::CamelTemplate());
    ArrowIndicator::ArrowIndicator::Register(library, config.Factory.Quests.ArrowIndicatorPrefab);
}

}  // namespace Game::Runtime::Gameplay::World
