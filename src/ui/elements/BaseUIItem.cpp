/*
 * Switches an item's object on and off, and wraps the shared show and hide tweens in tasks that
 * callers can await.
 */
#include "ui/elements/BaseUIItem.h"

#include "platform/core/GameObject.h"
#include "shared/util/extensions/UIExtensions.h"

namespace Game::Runtime::UI {

using Util::Extensions::UIExtensions;

namespace {
Engine::Task<void> AwaitTween(Engine::TweenPtr tween) {
    Engine::CompletionSource<> done;
    // The task ends on the tween's kill, not on its completion, so a tween cut short also releases
    // the waiting caller.
    tween->OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.Task();
}
}  // namespace

void BaseUIItem::Show() { gameObject().SetActive(true); }
void BaseUIItem::Hide() { gameObject().SetActive(false); }

Engine::Task<void> BaseUIItem::ShowAsync(float) { return AwaitTween(UIExtensions::Show(transform())->SetLink(*this)); }

Engine::Task<void> BaseUIItem::HideAsync(float, std::function<void()> onComplete) {
    return AwaitTween(UIExtensions::Hide(transform(), std::move(onComplete))->SetLink(*this));
}

}  // namespace Game::Runtime::UI
