#pragma once
// Render layers of whole subtrees: the showcase train draws on its own layer so only the showcase
// camera sees it.
namespace Engine {
class Transform;
}

namespace Game::App::Scripts::Runtime::Util {

class LayerUtil {
public:
    // The root first, then every descendant depth first in child order.
    static void SetLayerRecursively(Engine::Transform& root, int layer);
    // Index of the highest set bit; 0 for masks below 2.
    static int MaskToLayer(int mask);
};

}  // namespace Game::App::Scripts::Runtime::Util
