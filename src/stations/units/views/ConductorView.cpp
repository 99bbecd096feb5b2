/*
 * Slides the conductor's model in from a point and out to another, with _isShow making repeated
 * calls harmless. Both moves share _tween, and local zero is the model's resting place.
 */
#include "stations/units/views/ConductorView.h"

#include "platform/core/GameObject.h"
#include "platform/tween/TweenShortcuts.h"
#include "shared/util/extensions/UIExtensions.h"

namespace Game::Runtime::Gameplay::Units {

using Util::Extensions::UIExtensions;

void ConductorView::ShowWithDash(const glm::vec3& start) {
    if (_isShow) return;
    _isShow = true;
    // Comes before the placing below, because the old tween's kill callback puts the model back at
    // local zero.
    UIExtensions::KillActive(_tween);
    Engine::Transform& root = ModelRoot();
    const glm::vec3 at = root.Position();
    root.SetPosition({start.x, at.y, start.z});
    gameObject().SetActive(true);
    Engine::Handle<ConductorView> self(this);
    _tween = Engine::TweenShortcuts::LocalMove(root, glm::vec3(0.0f), DashTime)->OnKill([self] {
        if (auto* view = self.Get()) view->ModelRoot().SetLocalPosition(glm::vec3(0.0f));
    });
}

void ConductorView::HideWithDash(const glm::vec3& end) {
    if (!_isShow) return;
    _isShow = false;
    UIExtensions::KillActive(_tween);
    Engine::Transform& root = ModelRoot();
    // Read before the reset, so the dash ends at the height the model had when called.
    const float height = root.Position().y;
    root.SetLocalPosition(glm::vec3(0.0f));
    Engine::Handle<ConductorView> self(this);
    _tween = Engine::TweenShortcuts::Move(root, {end.x, height, end.z}, DashTime)
                 ->OnComplete([self] {
                     // Completion deactivates the object, while the kill callback just restores
                     // the resting place.
                     if (auto* view = self.Get()) view->gameObject().SetActive(false);
                 })
                 ->OnKill([self] {
                     if (auto* view = self.Get()) view->ModelRoot().SetLocalPosition(glm::vec3(0.0f));
                 });
}

void ConductorView::OnDestroy() {
    // Stops the tween from moving a model that is being destroyed.
    if (_tween && _tween->IsActive()) _tween->Kill();
}

}  // namespace Game::Runtime::Gameplay::Units
