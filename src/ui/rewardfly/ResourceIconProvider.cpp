/*
 * Looks a resource's icon up by number and falls back to sprite 0 of the default atlas.
 */
#include "ui/rewardfly/ResourceIconProvider.h"

#include "platform/core/Log.h"
#include "platform/text/SpriteAtlas.h"

#include <set>

namespace Game::Runtime::UI {

const Engine::Sprite* ResourceIconProvider::Get(int index) {
    const auto& atlas = Engine::SpriteAtlas::Default();
    if (const auto* sprite = atlas.Get(index, Engine::SpriteAtlas::kResourceSheet)) return sprite;
    static std::set<int> warned;
    // The insert reports true just the first time a number is seen, so repeats stay quiet.
    if (warned.insert(index).second)
        Engine::Log::Warning("[ResourceIconProvider] No icon for resource {}; the coin stands in", index);
    return atlas.Get(0);
}

}  // namespace Game::Runtime::UI
