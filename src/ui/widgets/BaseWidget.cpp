/*
 * Keeps a UI widget over a point in the world and tracks whether it is shown. Each OnUpdate
 * projects TargetPoint through the injected camera to the screen and on to UI space. Show and Hide
 * swap one tween and flip _isShown at once, not when the animation ends.
 */
#include "ui/widgets/BaseWidget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/widgets/IWorldCamera.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

void BaseWidget::InjectDependencies(Engine::Di::Container& container) {
    // Without a registered camera holder the pointer is left as it was, and OnUpdate does nothing
    // while it is null.
    if (auto* holder = container.TryResolve<IWorldCamera>()) _cameraMain = &holder->Camera();
}

void BaseWidget::Awake() {
    _isShown = gameObject().ActiveSelf();
    OnCreated();
}

void BaseWidget::OnUpdate() {
    if (!_cameraMain || !gameObject().ActiveInHierarchy()) return;
    const glm::vec3 screen = _cameraMain->WorldToScreenPoint(TargetPoint(), Engine::Screen::Size());
    const glm::vec2 world = Engine::Ui::ScreenToWorld(glm::vec2(screen));
    transform().SetPosition({world.x, world.y, 0.0f});
}

void BaseWidget::Show() {
    if (_isShown) return;
    UIExtensions::KillActive(_tween);
    _tween = UIExtensions::Show(transform());
    _isShown = true;
}

void BaseWidget::Hide(std::function<void()> onComplete) {
    // On a widget already hidden, onComplete is dropped without being called.
    if (!_isShown) return;
    UIExtensions::KillActive(_tween);
    _tween = UIExtensions::Hide(transform(), std::move(onComplete));
    _isShown = false;
}

void BaseWidget::HideImmediate() {
    if (!_isShown) return;
    _isShown = false;
    gameObject().SetActive(false);
}

void BaseWidget::OnDestroy() {
    if (_tween && _tween->IsActive()) _tween->Kill();
}

}  // namespace Game::Runtime::UI
