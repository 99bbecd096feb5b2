/*
 * Opens, closes, lays out and scrolls the shop window. Show and CloseWindow flip _isOpen at once
 * and share _tween, so each one first ends the other's animation before starting its own.
 * Scrolling has a separate tween and may run during the opening. Relayout stacks the active
 * sections and sets the content's height, which the scroll goal is then measured from. The tweens
 * run on unscaled time, so a changed time scale does not hold up the window.
 */
#include "economy/ui/shop/ShopWindow.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/util/extensions/UIExtensions.h"
#include "ui/buttons/UIButton.h"
#include "world/audio/AudioManager.h"

#include <algorithm>
#include <functional>

namespace Game::Runtime::UI {

using Gameplay::Audio::AudioManager;
using Util::Extensions::UIExtensions;

namespace {
constexpr float OpenSlideFrom = -300.0f;
constexpr float SectionSpacing = 36.0f;
constexpr float ContentPadding = 30.0f;

// The bounds of a rect in the viewport's local units: min x, min y, max x, max y.
glm::vec4 BoundsIn(const Engine::Ui::RectTransform& rect, const Engine::Ui::RectTransform& viewport) {
    // The box starts inside out, so the first corner replaces all four values.
    glm::vec4 box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const auto& corner : rect.WorldCorners()) {
        const glm::vec3 local = viewport.transform().InverseTransformPoint(corner);
        box = {std::min(box.x, local.x), std::min(box.y, local.y), std::max(box.z, local.x), std::max(box.w, local.y)};
    }
    return box;
}
// Waits for a tween to end. The tween is held here and only looked at from the waiting check.
Engine::Task<void> WhilePlaying(Engine::TweenPtr tween, Engine::CancellationToken token) {
    // The waiting check captures only a raw pointer; the by-value parameter keeps the tween alive
    // in the coroutine until the wait is over.
    Engine::Tween* playing = tween.get();
    const std::function<bool()> running = [playing] { return playing->IsActive(); };
    co_await Engine::Async::WaitWhile(running, token);
}
}  // namespace

void ShopWindow::Awake() {
    // The window may start out active in its scene, and then it counts as open, so that
    // CloseWindow works and Show does nothing.
    _isOpen = gameObject().ActiveSelf();
    if (_closeButton) _closeSubscription = _closeButton->PressButtonEvent.Subscribe([this] { CloseWindow(); });
}

void ShopWindow::OnDestroy() {
    _closeSubscription.Reset();
    if (_scrollTween) _scrollTween->Kill();
}

Engine::Transform& ShopWindow::Transform() { return transform(); }

Engine::Task<void> ShopWindow::Show(std::string context) {
    if (_isOpen) co_return;
    // Set before the first wait, so a second Show during the opening animation returns at once.
    _isOpen = true;
    // A closing fade still under way finishes, with its deactivation, before the opening.
    UIExtensions::KillActive(_tween);
    gameObject().SetActive(true);
    // Sections may have changed while the window was closed, and ShopOffersView asks for a layout
    // only when it is active. The height has to be right before the scroll is put at the top,
    // which is position 1.
    Relayout();
    if (_scrollRect) {
        _scrollRect->StopMovement();
        _scrollRect->SetVerticalNormalizedPosition(1.0f);
    }
    if (auto* audio = AudioManager::Instance) audio->PlayOpenWindowSound();
    Services::Analytics::GameAnalyticsService::Instance().ShopOpen(context);

    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    SetContentOffsetX(OpenSlideFrom);
    auto sequence = Engine::Tween::NewSequence();
    if (_canvasGroup) sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, OpenHideDuration));
    Engine::Handle<ShopWindow> self(this);
    // Join starts the slide together with the fade. It goes from the -300 set above to 0, and
    // OutBack carries it a little past 0 before it settles. The handle guards both callbacks
    // against a destroyed window.
    sequence->Join(Engine::Tween::To<float>(
                       [self] { return self && self->_content ? self->_content->OffsetMin().x : 0.0f; },
                       [self](float x) {
                           if (self) self->SetContentOffsetX(x);
                       },
                       0.0f, OpenHideDuration)
                       ->SetEase(Engine::Ease::OutBack));
    sequence->SetUnscaled(true);
    sequence->SetLink(*this);
    _tween = sequence;
    // Listeners hear of the opening as the animation starts; the task returned by Show ends only
    // with the animation.
    Opened.Invoke(*this);
    co_await WhilePlaying(_tween, Engine::Async::LifetimeToken(*this));
}

void ShopWindow::SetContentOffsetX(float x) {
    if (!_content) return;
    // Both offsets move on x alone, so the content slides in without changing its size.
    _content->SetOffsets({x, _content->OffsetMin().y}, {x, _content->OffsetMax().y});
}

void ShopWindow::CloseWindow() {
    if (!_isOpen) return;
    // From here until the fade ends the window is closed by this flag but its object is still
    // active, so the two must not be taken for the same thing.
    _isOpen = false;
    if (auto* audio = AudioManager::Instance) audio->PlayCloseWindowSound();
    UIExtensions::KillActive(_tween);
    if (_canvasGroup) {
        // An opening cut short may have left the window half faded, so the closing fade starts
        // from full opacity.
        _canvasGroup->Alpha = 1.0f;
        Engine::Handle<ShopWindow> self(this);
        _tween = Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, OpenHideDuration)
                     ->SetUnscaled(true)
                     ->OnComplete([self] {
                         if (self) self->gameObject().SetActive(false);
                     });
    } else {
        gameObject().SetActive(false);
    }
    // Raised without waiting for the fade, so the object can still be active when listeners run.
    Closed.Invoke();
}

void ShopWindow::ScrollToSection(ShopSection section) { ScrollToSectionAsync(section).Forget(); }

Engine::Task<void> ShopWindow::ScrollToSectionAsync(ShopSection section) {
    const auto token = Engine::Async::LifetimeToken(*this);
    // A window opened this frame lays its content out first.
    co_await Engine::Async::NextFrame(token);
    // Sections other than coins and gems have no target here, and the call ends without scrolling.
    Engine::Ui::RectTransform* target = section == ShopSection::Coins  ? _coinsSection
                                        : section == ShopSection::Gems ? _gemsSection
                                                                       : nullptr;
    if (!target) co_return;
    co_await ScrollToTopWithOffset(*target, ScrollOffset, ScrollDuration);
}

// Gives the normalized scroll position, 1 at the top and 0 at the bottom, that puts the target's
// top edge the offset below the viewport's top. A negative result means there is nothing to
// scroll. Missing parts give 1, the top.
float ShopWindow::GoalPositionFor(Engine::Ui::RectTransform& target, float offset) const {
    if (!_scrollRect || !_content) return 1.0f;
    auto* viewport = _scrollRect->Viewport ? _scrollRect->Viewport
                                           : _scrollRect->gameObject().GetComponent<Engine::Ui::RectTransform>();
    if (!viewport) return 1.0f;
    _content->SyncChain();
    target.SyncChain();
    const glm::vec4 content = BoundsIn(*_content, *viewport);
    const glm::vec4 view = BoundsIn(*viewport, *viewport);
    const glm::vec4 goal = BoundsIn(target, *viewport);
    // With content 2000 high in a view of 800, 1200 can be scrolled. A target 660 below the
    // content's top with an offset of 60 gives v = 600 / 1200 = 0.5, so the goal is 0.5. The
    // present scroll position cancels out, as content and target move together.
    const float scrollable = (content.w - content.y) - (view.w - view.y);
    if (scrollable <= 0.0f) return -1.0f;
    const float v = (content.w - goal.w - offset) / scrollable;
    // The clamp stops targets near the end at the bottom, and one closer to the top than the
    // offset at the top.
    return 1.0f - std::clamp(v, 0.0f, 1.0f);
}

Engine::Task<void> ShopWindow::ScrollToTopWithOffset(Engine::Ui::RectTransform& target, float offset, float duration) {
    if (!_scrollRect) co_return;
    const float goal = GoalPositionFor(target, offset);
    // A content no taller than its viewport never scrolls.
    if (goal < 0.0f) co_return;
    // An earlier scroll and any leftover movement are stopped first, or they would pull the
    // position against the new tween.
    if (_scrollTween) _scrollTween->Kill();
    _scrollRect->StopMovement();
    _scrollTween = Engine::Ui::UiTweens::VerticalNormalizedPos(*_scrollRect, goal, duration)
                       ->SetEase(Engine::Ease::OutQuint)
                       ->SetUnscaled(true);
    co_await WhilePlaying(_scrollTween, Engine::Async::LifetimeToken(*this));
}

void ShopWindow::Relayout() {
    if (!_content) return;
    // Sections follow the order of the content's children, and inactive ones take no room. Two
    // sections 300 and 500 high stand at -30 and -366 and leave y at -902.
    float y = -ContentPadding;
    for (auto* child : _content->transform().Children()) {
        if (!child->gameObject().ActiveSelf()) continue;
        auto* rect = child->gameObject().GetComponent<Engine::Ui::RectTransform>();
        if (!rect) continue;
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        y -= rect->Size().y + SectionSpacing;
    }
    const glm::vec2 size = _content->Size();
    // In that example the height is 902 + 30 - 36 = 896: the spacing after the last section is
    // swapped for the bottom padding.
    _content->SetSize({size.x, -y + ContentPadding - SectionSpacing});
}

}  // namespace Game::Runtime::UI
