/*
 * Builds the ring in layers and animates it with three separate tweens. SetVisible and
 * SetPulsating both scale Root, so they have to mind each other's tween, while the punch scales
 * just the energy icon inside it and can run alongside either. The fill and colour calls go
 * straight to the ring, and the suction calls to the spark effect.
 */
#include "hud/idle/TapFeverEnergyIndicatorView.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticles.h"
#include "shared/util/EnergySuctionFx.h"
#include "ui/elements/RoundedRadialProgress.h"
#include "hud/HudLayout.h"
#include "hud/idle/IdleHudLook.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::Gameplay::UI::TapFever {

namespace {
// Kill(false) leaves the animated value where it stands instead of jumping to the end, so the next
// tween can carry on from there. An empty handle is fine.
void Stop(Engine::TweenPtr& tween) {
    if (tween) tween->Kill(false);
    tween.reset();
}
}  // namespace

TapFeverEnergyIndicatorView& TapFeverEnergyIndicatorView::Build(Engine::Ui::RectTransform& parent) {
    using Runtime::UI::UiLook;
    auto& holder = Runtime::UI::HudLayout::GameplayScreen().Rect("TapFeverEnergyIndicatorView", parent);
    auto& view = holder.gameObject().AddComponent<TapFeverEnergyIndicatorView>();
    // Scaling and deactivation apply to this child, not to the holder. The view's own object
    // therefore stays active while the ring is hidden, and the tweens are linked to that object.
    auto& root = UiLook::Fill("Root", holder);
    view.Root = &root.transform();
    auto& back = UiLook::Fill("Back", root, 18.0f);
    auto& disc = back.gameObject().AddComponent<RoundedRadialProgress>();
    disc.thickness = 66.0f;
    disc.SetProgress(1.0f);
    disc.Color = {0.07f, 0.11f, 0.2f, 0.72f};
    disc.RaycastTarget = false;
    auto& track = UiLook::Fill("Track", root, 6.0f);
    auto& trackRing = track.gameObject().AddComponent<RoundedRadialProgress>();
    trackRing.thickness = 22.0f;
    trackRing.SetProgress(1.0f);
    trackRing.Color = {1.0f, 1.0f, 1.0f, 0.18f};
    trackRing.RaycastTarget = false;
    // Same inset and thickness as the track, so a full ring covers it and a falling fill uncovers
    // the faint track beneath.
    auto& ringRect = UiLook::Fill("Ring", root, 6.0f);
    view._ring = &ringRect.gameObject().AddComponent<RoundedRadialProgress>();
    view._ring->thickness = 22.0f;
    view._ring->clockwise = true;
    view._ring->SetProgress(1.0f);
    view._ring->RaycastTarget = false;
    auto& energy = UiLook::Rect("Energy", root, {0.5f, 0.5f}, {92.0f, 92.0f});
    UiLook::AddIcon(energy, Nitro::IdleHudLook::TapIcon).RaycastTarget = false;
    view._energy = &energy.transform();
    auto& sparks = Nitro::IdleHudLook::Sparks(root);
    view.SuctionFx = &sparks.gameObject().AddComponent<Game::App::Scripts::Runtime::Util::EnergySuctionFx>();
    return view;
}

// Hides the ring at first without an animation. If SetVisible came earlier it has already set
// _started, and this must not undo the animation it began.
void TapFeverEnergyIndicatorView::Start() {
    if (_started) return;
    _started = true;
    if (Root && !_isVisible) {
        Root->SetLocalScale(glm::vec3(0.0f));
        Root->gameObject().SetActive(false);
    }
}

void TapFeverEnergyIndicatorView::SetVisible(bool visible) {
    // A repeated request is ignored, so calling this every frame does not restart the animation.
    if (!Root || visible == _isVisible) return;
    _started = true;
    _isVisible = visible;
    // Stopping the old tween matters most when a show interrupts a hide: the hide's completion
    // would otherwise switch off the root that was just shown.
    Stop(_tween);
    Engine::Transform* root = Root;
    if (visible) {
        root->gameObject().SetActive(true);
        _tween = Engine::TweenShortcuts::Scale(*root, 1.0f, 0.3f)->SetEase(Engine::Ease::OutBack)->SetUnscaled()->SetLink(gameObject());
    } else {
        // The root is switched off only after it has shrunk to zero, so the shrinking stays
        // visible.
        _tween = Engine::TweenShortcuts::Scale(*root, 0.0f, 0.3f)
                     ->SetEase(Engine::Ease::InBack)
                     ->SetUnscaled()
                     ->SetLink(gameObject())
                     ->OnComplete([root] { root->gameObject().SetActive(false); });
    }
}

void TapFeverEnergyIndicatorView::PlayEnergyPunch(float scale) {
    if (!_energy) return;
    Stop(_energyPunchTween);
    // Back to full size first, so punches in quick succession do not build on a half-finished one.
    _energy->SetLocalScale(glm::vec3(1.0f));
    // Two yoyo loops go out and back: a full punch runs from 1 to 1.3 and back to 1 in 0.5 s, an
    // empty one dips to 0.7 instead.
    _energyPunchTween = Engine::TweenShortcuts::Scale(*_energy, scale, 0.25f)
                            ->SetEase(Engine::Ease::InSine)
                            ->SetLoops(2, Engine::LoopType::Yoyo)
                            ->SetUnscaled()
                            ->SetLink(gameObject());
}

void TapFeverEnergyIndicatorView::SetPulsating(bool on) {
    if (!Root) return;
    Stop(_pulseTween);
    // Kill(true) finishes a running show or hide at once, so it does not write the same scale as
    // the pulse. An interrupted show lands on 1, and the pulse then swings between 1 and 0.8.
    if (_tween && _tween->IsActive()) _tween->Kill(true);
    _tween.reset();
    // Pulsing loops without end, 0.5 s each way. Turning it off eases the scale back to 1 from
    // wherever the pulse stopped.
    if (on)
        _pulseTween = Engine::TweenShortcuts::Scale(*Root, 0.8f, 0.5f)
                          ->SetEase(Engine::Ease::InOutSine)
                          ->SetLoops(-1, Engine::LoopType::Yoyo)
                          ->SetUnscaled()
                          ->SetLink(gameObject());
    else
        _pulseTween = Engine::TweenShortcuts::Scale(*Root, 1.0f, 0.25f)->SetEase(Engine::Ease::OutSine)->SetUnscaled()->SetLink(gameObject());
}

// Just the ring follows the meter; the disc and the track stay at the full progress set in Build.
void TapFeverEnergyIndicatorView::SetFill(float value) {
    if (_ring) _ring->SetProgress(value);
}

void TapFeverEnergyIndicatorView::SetColor(glm::vec4 color) {
    if (_ring) _ring->Color = color;
}

void TapFeverEnergyIndicatorView::PlaySuction() {
    if (SuctionFx) SuctionFx->Play();
}

void TapFeverEnergyIndicatorView::StopSuction() {
    if (SuctionFx) SuctionFx->Stop();
}

}  // namespace Game::Runtime::Gameplay::UI::TapFever
