#include "world/build/WorldLayout.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"

namespace Game::Runtime::Gameplay::World {

std::optional<WorldLayout> WorldLayout::Load(const std::string& assetPath) {
    auto text = Engine::Resources::LoadText(assetPath);
    if (!text) {
        Engine::Log::Error("[WorldLayout] No world file {}", assetPath);
        return std::nullopt;
    }
    return Parse(*text, assetPath);
}

std::optional<WorldLayout> WorldLayout::Parse(const std::string& text, const std::string& source) {
    auto json = Engine::Json::Parse(text, source);
    if (!json || !json->is_object()) {
        Engine::Log::Error("[WorldLayout] {} is not a world layout", source);
        return std::nullopt;
    }
    WorldLayout layout;
    Engine::Json::Populate(layout, *json, Engine::Json::ReadOptions{true, source});
    return layout;
}

}  // namespace Game::Runtime::Gameplay::World
