#pragma once
// Keeps a panel below the notch: when it starts, its top edge moves down by the unsafe band at
// the top of the screen (divided by the root canvas's scale when one is set).
#include "platform/core/Component.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::UI {

class SafeAreaTopResizer final : public Engine::Component {
public:
    Engine::Transform* _rootCanvas = nullptr;
    void Apply();

protected:
    void Start() override { Apply(); }
};

}  // namespace Game::Runtime::UI
