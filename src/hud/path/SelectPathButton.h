#pragma once
// One way on the junction panel: an arrow in the way's compass direction, the passengers on board
// for the way's first station, that station's name, and a bouncing quest mark with a glow when
// the way leads toward the quest.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "world/graph/PathViewData.h"

#include <array>
#include <string>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIButton;

class SelectPathButton final : public Engine::Component {
public:
    using PathViewData = Gameplay::World::PathViewData;

    Engine::GameObject* _counterParent = nullptr;
    Engine::Ui::Text* _inCounter = nullptr;
    Engine::Ui::Text* _nextStationName = nullptr;
    Engine::Ui::RectTransform* _nextStationNameRoot = nullptr;
    Engine::Ui::Image* _directionArrow = nullptr;
    Engine::Ui::Image* _questIcon = nullptr;
    Engine::Ui::Image* _questStateView = nullptr;
    // Arrow sprites in the order East, North, West, South, NorthEast, SouthEast, SouthWest, NorthWest.
    std::array<std::string, 8> sprites;
    UIButton* _button = nullptr;

    void Init(const PathViewData& data);
    void SetArrowDirection(Gameplay::World::PathDirectionType direction);
    void SetActiveQuestIcon(bool active);
    void Click();
    const PathViewData& Data() const { return _bridge; }

    Engine::Event<const PathViewData&> SelectButtonEvent;

    // A button laid out under the parent, ready for Init.
    static SelectPathButton& Create(Engine::Ui::RectTransform& parent);
    // The arrow sprite index for a direction (every value past SouthWest shows the last one).
    static int SpriteIndex(Gameplay::World::PathDirectionType direction);
    // The painted arrow sprite of a compass way.
    static const std::string& ArrowSprite(Gameplay::World::PathDirectionType direction);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    PathViewData _bridge;
    Engine::Subscription _click;
    Engine::TweenPtr _alertTween;
    Engine::TweenPtr _questStateTween;
};

}  // namespace Game::Runtime::UI
