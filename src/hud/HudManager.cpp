/*
 * Switches the HUD between its screens and runs the black fade between them. The parts come in
 * through SetParts, which has to run before Init; the code here tests each part before using it,
 * so a HUD with some of them absent still runs. Showing the gameplay screen hides the others
 * first, while the tutorial can also be laid over what is already up.
 */
#include "hud/HudManager.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "ui/windows/BaseHudScreen.h"
#include "hud/LocationMapScreen.h"
#include "hud/TutorialScreen.h"
#include "hud/GameplayScreen.h"

namespace Game::Runtime::UI {

// The screens are set up first and hidden afterwards, so after Init none is up until a Show call.
// Unless KeepDevelopmentPanel is set, the panel is destroyed and its handle cleared.
void HudManager::Init() {
    if (_parts.Gameplay) _parts.Gameplay->Init();
    if (_parts.Win) _parts.Win->Init();
    if (_parts.Tutorial) _parts.Tutorial->Init();
    if (_parts.LocationMap) _parts.LocationMap->Init();
    HideAllScreens();
    if (auto* panel = _devPanel.Get(); panel && !KeepDevelopmentPanel) Engine::GameObject::Destroy(panel);
    if (!KeepDevelopmentPanel) _devPanel = nullptr;
    EnableGameplayScreenBlocker(false);
    _isInitialized = true;
}

// The casts give the list one element type; an absent screen stays null through its cast and is
// skipped.
void HudManager::HideAllScreens() {
    for (BaseHudScreen* screen : {static_cast<BaseHudScreen*>(_parts.Win), static_cast<BaseHudScreen*>(_parts.Gameplay),
                                  static_cast<BaseHudScreen*>(_parts.Tutorial),
                                  static_cast<BaseHudScreen*>(_parts.LocationMap)})
        if (screen) screen->Hide();
}

void HudManager::ShowGameplayScreen() {
    HideAllScreens();
    if (_parts.Gameplay) _parts.Gameplay->Show();
}

// With false the screens already up stay up, so two can be active at once; ActiveScreenName then
// answers by its order of tests.
void HudManager::ShowTutorialScreen(bool isHideOtherScreens) {
    if (isHideOtherScreens) HideAllScreens();
    if (_parts.Tutorial) _parts.Tutorial->Show();
}

Engine::Task<void> HudManager::FadeDownAsync() { return Fade(Engine::Handle<HudManager>(this), 0.0f, 1.0f, false); }
Engine::Task<void> HudManager::FadeUpAsync() { return Fade(Engine::Handle<HudManager>(this), 1.0f, 0.0f, true); }

// Static and given a handle instead of using this, because the HUD may be destroyed while the
// coroutine waits. The handle is tested again after the wait, before the fade screen is hidden.
Engine::Task<void> HudManager::Fade(Engine::Handle<HudManager> self, float from, float to, bool hideAtEnd) {
    auto* fade = self ? self->_parts.FadeScreen : nullptr;
    if (!fade) {
        // Without a fade screen the timing still holds, so the start sequence keeps its rhythm.
        co_await Engine::Async::Delay(FadeDuration, self ? Engine::Async::LifetimeToken(*self) : Engine::CancellationToken{});
        co_return;
    }
    fade->gameObject().SetActive(true);
    fade->Alpha = from;
    Engine::CompletionSource<> done;
    // The wait ends on the tween's kill, not on reaching the target, so a fade cut short still
    // releases its caller.
    Engine::Ui::UiTweens::Fade(*fade, to, FadeDuration)->SetLink(*self)->OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.Task();
    if (hideAtEnd && self) self->HideFadeScreen();
}

void HudManager::FadeDownImmediately() {
    if (_parts.FadeScreen) _parts.FadeScreen->Alpha = 1.0f;
}

void HudManager::HideFadeScreen() {
    if (_parts.FadeScreen) _parts.FadeScreen->gameObject().SetActive(false);
}

void HudManager::EnableLoadingFadeScreen(bool isActive) {
    if (_parts.LoadingFadeScreen) _parts.LoadingFadeScreen->SetActive(isActive);
}

void HudManager::EnableGameplayScreenBlocker(bool isActive) {
    if (_parts.GameplayScreenBlocker) _parts.GameplayScreenBlocker->SetActive(isActive);
}

void HudManager::Clear() {
    if (_parts.Gameplay) _parts.Gameplay->Clear();
}

bool HudManager::IsGameplayScreenShown() const { return _parts.Gameplay && _parts.Gameplay->IsActive(); }

// An inactive fade screen counts as 0 whatever its Alpha holds, since it draws nothing.
float HudManager::FadeAlpha() const {
    auto* fade = _parts.FadeScreen;
    return fade && fade->gameObject().ActiveSelf() ? fade->Alpha : 0.0f;
}

std::string HudManager::ActiveScreenName() const {
    // The overlays first: the tutorial overlay sits on top of the gameplay screen.
    if (_parts.Tutorial && _parts.Tutorial->IsActive()) return "TutorialScreen";
    if (_parts.LocationMap && _parts.LocationMap->IsActive()) return "LocationMapScreen";
    if (_parts.Gameplay && _parts.Gameplay->IsActive()) return "GameplayScreen";
    if (_parts.Win && _parts.Win->IsActive()) return "WinScreen";
    return "";
}

}  // namespace Game::Runtime::UI
