/*
 * Builds the full-screen event window and runs its opening and closing animations. Build puts the
 * window together while its object is inactive, and Show later wakes it, fades it in and slides
 * the content to its place. CloseAsync fades it out, then deactivates the object and raises
 * Closed. Both directions share the _isOpen flag, which turns a repeated call into a no-op, and
 * the _tween slot, whose running animation is killed before the next one starts.
 */
#include "leaderboard/ui/LeaderboardEventUnlockedWindow.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "leaderboard/ui/LeaderboardEventUnlockedView.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

using Gameplay::Audio::AudioManager;

LeaderboardEventUnlockedWindow& LeaderboardEventUnlockedWindow::Build(Engine::Ui::RectTransform& parent) {
    auto& root = UiLook::Fill("LeaderboardEventUnlockedWindow", parent);
    root.gameObject().SetActive(false);  // built asleep: every part is in place when it wakes
    auto& window = root.gameObject().AddComponent<LeaderboardEventUnlockedWindow>();
    window._canvasGroup = &root.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    auto& backdrop = root.gameObject().AddComponent<Engine::Ui::Image>();
    backdrop.Color = {0.08f, 0.12f, 0.24f, 0.94f};  // takes the touches meant for the world below

    auto& content = UiLook::Fill("Content", root);
    window._content = &content;
    auto& panel = UiLook::Fill("Panel", content, 16.0f);
    // The panel is decoration, so it lets touches pass.
    UiLook::AddPanel(panel, UiLook::PanelDark, {0.4f, 0.55f, 0.95f, 0.55f}).RaycastTarget = false;
    window._view = &LeaderboardEventUnlockedView::Build(content);

    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {110.0f, 110.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-90.0f, -90.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 64.0f;
    window._closeButton = &ButtonBuilder::Create(content, "CloseButton", close);
    return window;
}

void LeaderboardEventUnlockedWindow::Awake() {
    // When Show wakes the window, the object already counts as active here, so this agrees with
    // the flag Show has just set.
    _isOpen = gameObject().ActiveSelf();
    if (_closeButton) _closePress = _closeButton->PressButtonEvent.Subscribe([this] { Close(); });
}

// The press handler and the slide's callbacks hold a bare pointer to this window, so both are
// stopped before it goes.
void LeaderboardEventUnlockedWindow::OnDestroy() {
    _closePress.Reset();
    if (_tween) _tween->Kill();
}

float LeaderboardEventUnlockedWindow::ContentOffsetX() const { return _content ? _content->OffsetMin().x : 0.0f; }

// Moves the left and right edges by the same amount, which shifts the content without changing its
// width; at -300 both edges lie 300 units to the left. ContentOffsetX can therefore read just the
// left edge.
void LeaderboardEventUnlockedWindow::SetContentOffsetX(float x) {
    if (!_content) return;
    _content->SetOffsets({x, _content->OffsetMin().y}, {x, _content->OffsetMax().y});
}

// The flag is set before the animation, so IsOpen is true while the window is still sliding in,
// and a second call returns at once without waiting for the first.
Engine::Task<void> LeaderboardEventUnlockedWindow::Show() {
    if (_isOpen) co_return;
    _isOpen = true;
    gameObject().SetActive(true);
    if (auto* audio = AudioManager::Instance) audio->PlayOpenWindowSound();
    if (_tween) _tween->Kill();
    // The start state is set before the tweens are made, so the window doesn't appear at full
    // strength and in place first. The slide reads its start, -300, through the getter.
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    SetContentOffsetX(-300.0f);
    auto sequence = Engine::Tween::NewSequence();
    if (_canvasGroup) sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, OpenHideDuration));
    auto slide = Engine::Tween::To<float>([this] { return ContentOffsetX(); }, [this](float x) { SetContentOffsetX(x); },
                                          0.0f, OpenHideDuration);
    // OutBack runs a little past 0 and settles back.
    slide->SetEase(Engine::Ease::OutBack);
    sequence->Join(slide);
    sequence->SetLink(gameObject());
    _tween = sequence;
    // Raised as the animation starts, so listeners must not take the content to be at rest yet.
    Opened(*this);
    Engine::CompletionSource<bool> done;
    sequence->AddFinishListener([done](bool) mutable { done.TrySetResult(true); });
    co_await done.Task();
}

// Starts the close without waiting for it, as the button's handler can't await.
void LeaderboardEventUnlockedWindow::Close() { CloseAsync().Forget(); }

Engine::Task<void> LeaderboardEventUnlockedWindow::CloseAsync() {
    if (!_isOpen) co_return;
    _isOpen = false;
    if (auto* audio = AudioManager::Instance) audio->PlayCloseWindowSound();
    if (_tween) _tween->Kill();
    // A close during the opening would otherwise start from a half-faded window; this makes the
    // fade run from 1 to 0 in each case.
    if (_canvasGroup) _canvasGroup->Alpha = 1.0f;
    Engine::CompletionSource<bool> done;
    if (_canvasGroup) {
        auto fade = Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, OpenHideDuration);
        fade->SetLink(gameObject());
        _tween = fade;
        fade->AddFinishListener([done](bool) mutable { done.TrySetResult(true); });
        // The window may be destroyed during the wait, so the handle is checked before a member is
        // touched again.
        Engine::Handle<LeaderboardEventUnlockedWindow> self(this);
        co_await done.Task();
        if (!self) co_return;
    }
    // Comes after the fade, since an inactive window would not be seen fading. Closed follows
    // last, so its listeners find the object inactive.
    gameObject().SetActive(false);
    Closed();
}

}  // namespace Game::Runtime::UI
