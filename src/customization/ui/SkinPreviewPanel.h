#pragma once
// The selected skin up close: the live picture of the preview train, its bonuses with their
// labels, how to obtain it while it is locked, and the action button.
#include "frame/config/SkinUiConfig.h"
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::Ui {
class RawImage;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Customization {
class BonusViewFactory;
}

namespace Game::Runtime::UI {

class PreviewBonusView;
class SkinInteractButton;

class SkinPreviewPanel : public Engine::Component {
public:
    Engine::GameObject* _fade = nullptr;
    Engine::GameObject* _lockIcon = nullptr;
    Engine::GameObject* _lockExplanation = nullptr;
    Engine::Ui::Text* _lockExplanationTitleText = nullptr;
    Engine::Ui::Text* _lockExplanationProgressText = nullptr;
    Engine::Ui::RectTransform* _bonusesContainer = nullptr;
    SkinInteractButton* InteractButton = nullptr;
    Engine::Ui::RawImage* Image = nullptr;

    void Init(Gameplay::Customization::BonusViewFactory& factory) { _bonusViewFactory = &factory; }
    void Show(const Data::Configs::TrainItemConfig& item, bool owned, const Data::Configs::SkinUiConfig& ui, int32_t progress);
    size_t BonusRowCount() const { return _bonuses.size(); }

private:
    std::vector<PreviewBonusView*> _bonuses;
    Gameplay::Customization::BonusViewFactory* _bonusViewFactory = nullptr;
};

}  // namespace Game::Runtime::UI
