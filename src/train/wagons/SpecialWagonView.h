#pragma once
// The models of the quest wagon, one per kind; only the shown kind's is active.
#include "frame/constants/SpecialWagonType.h"
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::Train {

class SpecialWagonView final : public Engine::Component {
public:
    struct ViewItem {
        Engine::GameObject* Model = nullptr;
        Data::SpecialWagonType Type = Data::SpecialWagonType::Platform;
    };

    std::vector<ViewItem> _views;

    // A kind without a model leaves every model hidden.
    void SetView(Data::SpecialWagonType type);
};

}  // namespace Game::Runtime::Gameplay::Train
