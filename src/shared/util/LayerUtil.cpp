/*
 * Sets one layer on a whole subtree by recursion, and turns a layer mask into a layer index.
 */
#include "shared/util/LayerUtil.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <bit>

namespace Game::App::Scripts::Runtime::Util {

void LayerUtil::SetLayerRecursively(Engine::Transform& root, int layer) {
    root.gameObject().SetLayer(layer);
    for (auto* child : root.Children()) SetLayerRecursively(*child, layer);
}

int LayerUtil::MaskToLayer(int mask) {
    if (mask < 2) return 0;
    // Mask 8 is four bits wide, so it gives layer 3.
    return std::bit_width(static_cast<unsigned>(mask)) - 1;
}

}  // namespace Game::App::Scripts::Runtime::Util
