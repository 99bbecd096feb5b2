#pragma once
// The label over the buffer stop of a line that is not open yet: the location level that opens
// it. It shows while its dead end stands and goes once the line opens.
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/templates/ObjectTemplate.h"
#include "ui/widgets/BaseWidget.h"

namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::World {
class RailwayDeadEnd;
}

namespace Game::Runtime::UI {

class RailwayDeadEndWidget final : public BaseWidget {
public:
    // The level label's template; the item facade puts a copy under the widget layer.
    static Engine::ObjectTemplate Template(std::string name);

    void Init(Gameplay::World::RailwayDeadEnd& deadEnd);
    void OnChangeActive(bool active);
    glm::vec3 TargetPoint() const override;
    Gameplay::World::RailwayDeadEnd* DeadEnd() const { return _deadEnd.Get(); }
    // Where the pill stands on the screen, in pixels.
    glm::vec4 PillScreenRect() const;
    // Under a HUD button the pill fades out, so no level reads half hidden; it comes back once clear.
    void SetUnderHudButton(bool covered);

    Engine::Ui::Text* _text = nullptr;
    Engine::Ui::Text* _requireText = nullptr;

    Engine::Ui::CanvasGroup* _group = nullptr;

private:
    Engine::Handle<Gameplay::World::RailwayDeadEnd> _deadEnd;
    Engine::TweenPtr _fade;
    bool _underHudButton = false;
    Engine::Subscription _activeSubscription;
};

}  // namespace Game::Runtime::UI
