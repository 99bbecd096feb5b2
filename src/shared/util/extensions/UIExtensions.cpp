/*
 * Builds the scale tweens behind show, hide and pop, and finishes a running tween on request. Each
 * animation returns its tween, which the caller can later hand to KillActive.
 */
#include "shared/util/extensions/UIExtensions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenShortcuts.h"

#include <algorithm>

namespace Game::Runtime::Util::Extensions {

void UIExtensions::KillActive(const Engine::TweenPtr& tween) {
    if (!tween || !tween->IsActive()) return;
    // Completing comes first, because a killed tween could no longer reach its end state.
    tween->Complete();
    tween->Kill();
}

Engine::TweenPtr UIExtensions::Show(Engine::Transform& element) {
    element.gameObject().SetActive(true);
    element.SetLocalScale(glm::vec3(0.0f));
    return Engine::TweenShortcuts::Scale(element, 1.0f, ShowHideDuration)->SetEase(Engine::Ease::OutBack);
}

Engine::TweenPtr UIExtensions::Hide(Engine::Transform& element, std::function<void()> onComplete) {
    // The handle lets the completion notice that the object is gone, for example when `onComplete`
    // destroyed it.
    Engine::Handle<Engine::GameObject> object(element.gameObject());
    return Engine::TweenShortcuts::Scale(element, 0.0f, ShowHideDuration)
        ->SetEase(Engine::Ease::InBack)
        ->OnComplete([object, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            if (auto* o = object.Get()) o->SetActive(false);
        });
}

Engine::TweenPtr UIExtensions::Pop(Engine::Transform& element, float scale, bool keep) {
    element.SetLocalScale(glm::vec3(1.0f));
    // Width and depth shrink as height grows, but not below 0.8: scale 1.1 gives about 0.91, and
    // scale 1.5 would give 0.67 and is held at 0.8.
    const float a = std::max(1.0f / scale, 0.8f);
    // Our tweens end when they complete; the handle still reads as finished afterwards, so a kept
    // pop is replayed by popping again.
    (void)keep;
    return Engine::TweenShortcuts::Scale(element, glm::vec3(a, scale, a), 0.1f)
        ->SetEase(Engine::Ease::InSine)
        ->SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Game::Runtime::Util::Extensions
