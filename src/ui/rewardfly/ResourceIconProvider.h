#pragma once
// The icon of each resource kind, from the resource sheet, indexed by the kind's number.
#include "frame/types/ResourceType.h"

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::UI {

class ResourceIconProvider {
public:
    static const Engine::Sprite* Get(Data::ResourceType type) { return Get(static_cast<int>(type)); }
    // A number the sheet has no icon for gets the coin, with one warning per number.
    static const Engine::Sprite* Get(int index);
};

}  // namespace Game::Runtime::UI
