#pragma once
// Makes the depot's bonus chips and the preview's bonus rows from their templates.
#include "frame/config/MainConfig.h"

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Services::Factories {
class Factory;
}
namespace Game::Runtime::UI {
class SkinBonusView;
class PreviewBonusView;
}  // namespace Game::Runtime::UI

namespace Game::Runtime::Gameplay::Customization {

class BonusViewFactory {
public:
    BonusViewFactory(Services::Factories::Factory& factory, const Data::Configs::MainConfig& config);

    UI::SkinBonusView* Create(Engine::Ui::RectTransform& parent);
    UI::PreviewBonusView* CreatePreview(Engine::Ui::RectTransform& parent);

private:
    Services::Factories::Factory& _factory;
    std::string _skinBonusView;
    std::string _previewBonusView;
};

}  // namespace Game::Runtime::Gameplay::Customization
