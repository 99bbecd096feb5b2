#pragma once
// The lock-boarding explanation over a station whose boarding is blocked.
#include "platform/core/GameObject.h"
#include "stations/IStationInfoText.h"
#include "ui/widgets/BaseWidget.h"

#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

class StationInfoTextWidget final : public BaseWidget, public Gameplay::Stations::IStationInfoText {
public:
    void SetText(Engine::Ui::Text* text) { _text = text; }
    void Show(Engine::Transform& target, const std::string& text) override;
    using BaseWidget::Show;
    using BaseWidget::Hide;
    void Hide() override { BaseWidget::Hide(nullptr); }
    glm::vec3 TargetPoint() const override;
    const Engine::Ui::Text* Text() const { return _text; }
    // The one widget serves every station: a station hides only its own explanation.
    bool IsShownOver(const Engine::Transform& target) const override;

private:
    Engine::Ui::Text* _text = nullptr;
    Engine::Handle<Engine::GameObject> _target;
};

}  // namespace Game::Runtime::UI
