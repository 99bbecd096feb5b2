/*
 * Lays out one arrow per offered way, remembers that list, and after a choice uses it to leave the
 * selected arrows standing until a delayed call hides them too. Show and HideAndShowSelected both
 * drop a pending delayed hide first, so an old timer cannot blank arrows that were just shown.
 */
#include "train/junction/TrainPathArrowView.h"

#include "platform/core/GameObject.h"
#include "train/junction/FlexibleArrowView.h"

namespace Game::Runtime::Gameplay::Train {

void TrainPathArrowView::Start() { Hide(); }

void TrainPathArrowView::OnDestroy() { StopHideRoutine(); }

void TrainPathArrowView::StopHideRoutine() {
    if (_hideRoutine) _hideRoutine->Kill();
    _hideRoutine.reset();
}

void TrainPathArrowView::Show(const std::vector<PathPoint>& data) {
    if (_hideView) return;
    StopHideRoutine();
    _previousData = data;
    if (data.empty() || data.size() > _arrows.size()) return;
    const float n = static_cast<float>(data.size());
    for (size_t k = 0; k < data.size(); ++k) {
        auto* arrow = _arrows[k];
        if (!arrow) continue;
        const auto& [point, selected] = data[k];
        auto& line = arrow->LineRenderer();
        line.Enabled = true;
        arrow->SetTargetImmediately(point);
        // Neighbours stand _arrowOffset apart: at 0.5, two ways get x = 0 and x = 0.5.
        arrow->transform().SetLocalPosition(
            {_arrowOffset * static_cast<float>(k + 1) - _arrowOffset * n * 0.5f, 0.0f, selected ? 0.02f : 0.0f});
        line.SortingOrder = selected ? 1 : 0;
        line.EndColor = selected ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : glm::vec4(1.0f);
    }
}

void TrainPathArrowView::HideAndShowSelected(float delay) {
    StopHideRoutine();
    if (_previousData.empty()) {
        Hide();
        return;
    }
    // Show stores its list before it checks the count, so the list can be longer than _arrows and
    // both bounds are needed.
    for (size_t k = 0; k < _previousData.size() && k < _arrows.size(); ++k)
        if (_arrows[k] && !_previousData[k].second) _arrows[k]->LineRenderer().Enabled = false;
    // The call comes after the delay, when the view may be gone; the handle then gives null and
    // nothing is touched.
    Engine::Handle<TrainPathArrowView> self(this);
    _hideRoutine = Engine::Tween::DelayedCall(delay, [self] {
        if (auto* view = self.Get()) view->Hide();
    });
    _hideRoutine->SetLink(gameObject());
}

void TrainPathArrowView::Hide() {
    const glm::vec3 forward = transform().Forward();
    for (auto* arrow : _arrows) {
        if (!arrow) continue;
        arrow->SetTarget(forward);
        arrow->LineRenderer().Enabled = false;
    }
}

}  // namespace Game::Runtime::Gameplay::Train
