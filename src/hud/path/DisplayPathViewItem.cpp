/*
 * Fills a junction label from path data and eases its size. SetData sets the name and icons and,
 * through SetActiveView, picks a target scale; Update then moves the real scale toward that target
 * frame by frame. The quest mark bounces on a tween of its own.
 */
#include "hud/path/DisplayPathViewItem.h"

#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void DisplayPathViewItem::Awake() {
    if (_questIcon) _questIcon->gameObject().SetActive(false);
}

// The bounce loops without end and is not linked to this object, so it has to be killed here or it
// would go on moving the icon's rect.
void DisplayPathViewItem::OnDestroy() { UIExtensions::KillActive(_alertTween); }

void DisplayPathViewItem::SetData(const Gameplay::World::PathViewData& data) {
    const bool named = !data.NextStationName.empty();
    if (_intersectionIcon) _intersectionIcon->gameObject().SetActive(!named);
    if (_nextStationNameRoot) _nextStationNameRoot->SetActive(named);
    if (_nextStationName) _nextStationName->SetText(data.NextStationName);
    SetActiveQuestIcon(data.IsQuestDirection);
    SetActiveView(data.IsSelected);
    // New data starts the label at normal size, from which it eases to 1.2 when selected or 0.9
    // when not, with the default range.
    transform().SetLocalScale(glm::vec3(1.0f));
}

void DisplayPathViewItem::SetActiveView(bool selected) {
    if (_nextStationName) _nextStationName->Color = selected ? _activeColor : _disableColor;
    // Sets the goal alone; the visible size changes in Update.
    _myTargetScale = selected ? _itemScaleRange.Max : _itemScaleRange.Min;
}

void DisplayPathViewItem::SetActiveQuestIcon(bool active) {
    if (!_questIcon) return;
    if (active) {
        UIExtensions::KillActive(_alertTween);
        if (auto* rect = _questIcon->gameObject().GetComponent<Engine::Ui::RectTransform>()) {
            // Moves between the height at this moment and 20 units above it, 0.3 s each way.
            _alertTween = Engine::Ui::UiTweens::AnchorPosY(*rect, rect->AnchoredPosition().y + 20.0f, 0.3f);
            _alertTween->SetLoops(-1, Engine::LoopType::Yoyo);
        }
    }
    _questIcon->gameObject().SetActive(active);
}

// The label eases to its size in unscaled time, so it keeps up while the game is slowed.
void DisplayPathViewItem::Update() {
    // The scale is uniform, so x stands for all three axes. _smoothVelocity carries the speed from
    // frame to frame, which keeps the motion smooth when the target changes midway.
    const float scale = Engine::SmoothDamp(transform().LocalScale().x, _myTargetScale, _smoothVelocity,
                                           _smoothScaleTime, Engine::Time::UnscaledDeltaTime());
    transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace Game::Runtime::UI
