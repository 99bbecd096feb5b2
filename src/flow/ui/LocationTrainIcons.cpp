/*
 * Finds a train's picture by trying atlas names in turn: the configured one, the train's own skin,
 * then the skin of L1. When all three miss, it logs a warning and returns null, which callers must
 * handle.
 */
#include "flow/ui/LocationTrainIcons.h"

#include "platform/core/Log.h"
#include "platform/data/Record.h"
#include "platform/text/SpriteAtlas.h"
#include "customization/ui/CustomizationSprites.h"

namespace Game::Runtime::UI {

const Engine::Sprite* LocationTrainIcons::Get(const std::string& spriteName, Data::TrainId train) {
    auto& atlas = Engine::SpriteAtlas::Default();
    if (!spriteName.empty())
        if (const auto* sprite = atlas.Find(spriteName)) return sprite;
    // Needed before the "skins/" lookups; a configured picture returns without it.
    CustomizationSprites::Install();
    if (const auto* sprite = atlas.Find("skins/" + Engine::EnumName(train))) return sprite;
    if (const auto* sprite = atlas.Find("skins/" + Engine::EnumName(Data::TrainId::L1))) return sprite;
    Engine::Log::Warning("[LocationTrainIcons] No picture of train {}; the card shows none", Engine::EnumName(train));
    return nullptr;
}

}  // namespace Game::Runtime::UI
