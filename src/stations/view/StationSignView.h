#pragma once
// A station's name board as the player reads it: the name on a board that hovers over the
// station's sign post, with the passengers delivered to its buildings on a strip below. It stays
// the same size on the screen whatever the camera's distance, so a name is readable from the map
// overview as well as from the train.
#include "platform/core/Object.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/BaseWidget.h"

#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::Stations {

class StationSignView final : public UI::BaseWidget {
public:
    // A board on the HUD's world-widget layer; `caption` boards (a building site's) carry no
    // bottom strip.
    static StationSignView& Build(Engine::Ui::RectTransform& layer, const std::string& name, bool caption = false);

    void SetTarget(Engine::Transform& target);
    void SetText(const std::string& text);
    void SetBottomText(const std::string& text, bool animate);
    void SetActive(bool active);
    void HideBottomText();

    glm::vec3 TargetPoint() const override;
    // Placed like every widget; a board whose post is off the screen is not drawn at all.
    void OnUpdate() override;
    bool IsOnScreen() const;
    const std::string& SignText() const { return _signTextValue; }
    const std::string& BottomText() const { return _bottomTextValue; }
    bool IsBottomTextShown() const;

protected:
    void OnDestroy() override;

private:
    Engine::Ui::Text* _signText = nullptr;
    Engine::Ui::Text* _bottomText = nullptr;
    Engine::GameObject* _bottom = nullptr;
    Engine::Ui::RectTransform* _board = nullptr;
    Engine::GameObject* _content = nullptr;
    // Where the board sits when the strip below is hidden: centred on the anchor.
    glm::vec3 _signTextPosition{0.0f};
    Engine::TweenPtr _popTween;
    Engine::Handle<Engine::GameObject> _target;
    std::string _signTextValue;
    std::string _bottomTextValue;
};

}  // namespace Game::Runtime::Gameplay::Stations
