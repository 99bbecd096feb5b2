#pragma once
// One bonus of a skin: its icon and "+10%" (a discount reads "-15%"); the preview's rows add the
// bonus's label.
#include "frame/config/SkinUiConfig.h"
#include "platform/core/Component.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class SkinBonusView : public Engine::Component {
public:
    Engine::Ui::Image* _icon = nullptr;
    Engine::Ui::Text* _bonusPercentage = nullptr;

    virtual void Setup(const Data::Configs::SkinBonus& bonus, const Data::Configs::SkinUiConfig& ui);
    void Hide();
    // "+10%", "-15%", "+2.5%".
    static std::string PercentText(const Data::Configs::SkinBonus& bonus);
};

class PreviewBonusView final : public SkinBonusView {
public:
    Engine::Ui::Text* _description = nullptr;

    void Setup(const Data::Configs::SkinBonus& bonus, const Data::Configs::SkinUiConfig& ui) override;
};

}  // namespace Game::Runtime::UI
