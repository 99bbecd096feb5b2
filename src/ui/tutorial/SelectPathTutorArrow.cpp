/*
 * Places an arrow above the bottom edge and bobs it until hidden. The root carries the placement
 * and the inner arrow carries the motion, so the loop does not disturb the offset. SetParts comes
 * first; until then Show does nothing.
 */
#include "ui/tutorial/SelectPathTutorArrow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

namespace Game::Runtime::UI {

void SelectPathTutorArrow::SetParts(Engine::Ui::RectTransform& arrowRoot, Engine::Ui::RectTransform& arrow) {
    _arrowRoot = &arrowRoot;
    _arrow = &arrow;
    _arrowRoot->SetAnchor({0.5f, 0.0f}, {0.5f, 0.0f});
    Hide();
}

void SelectPathTutorArrow::OnDestroy() {
    if (_animator) _animator->Kill();
}

void SelectPathTutorArrow::Show(float bottomOffset) {
    if (!_arrowRoot) return;
    if (bottomOffset <= 0.0f) {
        auto* up = _arrowRoot->transform().Parent();
        auto* parent = up ? up->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr;
        // A parent 1600 units high gives an offset of 400; without a parent rectangle the height
        // is taken as 1920, giving 480.
        bottomOffset = 0.25f * (parent ? parent->Size().y : 1920.0f);
    }
    _arrowRoot->gameObject().SetActive(true);
    _arrowRoot->SetAnchoredPosition({0.0f, bottomOffset});
    if (_animator) _animator->Kill();
    // A killed loop can leave the arrow partway, so it returns to zero before the new bob between
    // 0 and -30.
    _arrow->transform().SetLocalPosition(glm::vec3(0.0f));
    _animator = Engine::TweenShortcuts::LocalMoveY(_arrow->transform(), -30.0f, 0.45f);
    _animator->SetEase(Engine::Ease::InOutSine)->SetLoops(-1, Engine::LoopType::Yoyo)->SetLink(*this);
}

void SelectPathTutorArrow::Hide() {
    if (_animator) _animator->Kill();
    _animator = nullptr;
    if (_arrowRoot) _arrowRoot->gameObject().SetActive(false);
}

bool SelectPathTutorArrow::IsShown() const { return _arrowRoot && _arrowRoot->gameObject().ActiveInHierarchy(); }

}  // namespace Game::Runtime::UI
