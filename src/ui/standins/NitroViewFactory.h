#pragma once
// Stand-in for the nitro view factory until the real one exists: keeps its root and makes nothing.
#include "platform/core/Transform.h"

namespace Game::Runtime::UI {

class NitroViewFactory final {
public:
    explicit NitroViewFactory(Engine::Transform& nitroRoot) : _nitroRoot(nitroRoot) {}
    Engine::Transform& NitroRoot() const { return _nitroRoot; }

private:
    Engine::Transform& _nitroRoot;
};

}  // namespace Game::Runtime::UI
