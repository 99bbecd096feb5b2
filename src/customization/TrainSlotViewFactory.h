/*
 * Declares a thin wrapper over the shared factory that remembers which template slots are made
 * from.
 */
#pragma once
// Makes the depot's skin slots from their template.
#include "frame/config/MainConfig.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Services::Factories {
class Factory;
}
namespace Game::Runtime::UI {
class TrainSlotView;
}

namespace Game::Runtime::Gameplay::Customization {

class TrainSlotViewFactory {
public:
    TrainSlotViewFactory(Services::Factories::Factory& factory, const Data::Configs::MainConfig& config);

    // Null when the template is not found, so check the result.
    UI::TrainSlotView* Create(Engine::Ui::RectTransform& parent);

private:
    // Not owned; it must outlive this object.
    Services::Factories::Factory& _factory;
    std::string _prefab;
};

}  // namespace Game::Runtime::Gameplay::Customization
