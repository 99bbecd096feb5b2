/*
 * Picks a template name from the autopilot config by variant, finds it in the template library and
 * instantiates it under the nitro root. The result is the NitroViewBase on the copy's root, or
 * null after a logged error, so a caller has to cope with having no toggle.
 */
#include "hud/idle/NitroViewFactory.h"

#include "frame/config/MainConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/templates/TemplateLibrary.h"
#include "platform/templates/Templates.h"
#include "hud/idle/NitroViewBase.h"

namespace Game::Runtime::Gameplay::UI::Nitro {

// The root, the container and the autopilot config are kept as references, so all three must
// outlive the factory.
NitroViewFactory::NitroViewFactory(Engine::Transform& root, Engine::Di::Container& container,
                                   const Data::Configs::MainConfig& config)
    : _root(root), _container(container), _autopilotConfig(config.AutopilotConfig) {}

GameMode::Nitro::INitroToggleView* NitroViewFactory::Create(Data::AutoModeVariant variant) {
    const std::string& name =
        variant == Data::AutoModeVariant::B ? _autopilotConfig.NitroPrefab : _autopilotConfig.InfinitivePrefab;
    // A container without a library takes the same path as an unknown name: an error and null.
    auto* library = _container.TryResolve<Engine::TemplateLibrary>();
    const Engine::ObjectTemplate* prefab = library ? library->Find(name) : nullptr;
    if (!prefab) {
        Engine::Log::Error("[NitroViewFactory] No template '{}' for the idle toggle; none is shown", name);
        return nullptr;
    }
    auto& copy = Engine::Templates::Instantiate(*prefab, &_root, &_container);
    auto* view = copy.GetComponent<NitroViewBase>();
    if (!view) {
        Engine::Log::Error("[NitroViewFactory] Template '{}' has no idle toggle on its root; it is removed", name);
        // The useless copy is removed at once so it does not linger under the root; `view` is null
        // here, so the return below reports the failure.
        Engine::GameObject::DestroyImmediate(&copy);
    }
    return view;
}

}  // namespace Game::Runtime::Gameplay::UI::Nitro
