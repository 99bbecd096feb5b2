#include "world/build/WorldTemplates.h"

#include "platform/resources/Resources.h"
#include "world/build/WorldBuilder.h"
#include "world/build/WorldLayout.h"

#include <cctype>
#include <memory>

namespace Game::Runtime::Gameplay::World {

std::string WorldTemplates::TemplateName(Data::LocationID location) {
    std::string name = Engine::EnumName(location);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "worlds/" + name;
}

size_t WorldTemplates::Register(Engine::TemplateLibrary& library, bool withMeshes) {
    size_t added = 0;
    for (int32_t i = 0; i < Data::LocationCount; ++i) {
        const std::string name = TemplateName(static_cast<Data::LocationID>(i));
        if (!Engine::Resources::Exists(name + ".json")) continue;
        auto layout = WorldLayout::Load(name + ".json");
        if (!layout) continue;
        auto shared = std::make_shared<const WorldLayout>(std::move(*layout));
        library.Add(name, Engine::ObjectTemplate(name, [shared, withMeshes](Engine::GameObject& root) {
                        WorldBuilder::Build(*shared, root, withMeshes);
                    }));
        ++added;
    }
    return added;
}

}  // namespace Game::Runtime::Gameplay::World
