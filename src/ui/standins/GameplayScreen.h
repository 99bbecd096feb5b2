#pragma once
// Stand-in for the gameplay HUD screen until the real one exists: it only carries the point under
// which nitro views would be placed.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Game::Runtime::UI {

class GameplayScreen final : public Engine::Component {
public:
    Engine::Transform& NitroRoot() const { return transform(); }
};

}  // namespace Game::Runtime::UI
