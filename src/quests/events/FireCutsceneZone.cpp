/*
 * Runs the fire incident: Active turns the fire effect on, StartInteract ties the zone to the fire
 * wagon and points it at the target, and CompleteAsync ends both. The wagon kept by StartInteract
 * later supplies the camera target and is told when the interaction is over.
 */
#include "quests/events/FireCutsceneZone.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "shared/localization/LocKeys.h"
#include "train/wagons/special/FireInteractWagon.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

Engine::Transform* FireCutsceneZone::CameraTarget() const {
    // Until a fire wagon with its own camera target has been stored, the base target is used.
    if (_fireWagon && _fireWagon->CameraTarget()) return _fireWagon->CameraTarget();
    return BaseQuestCutsceneZone::CameraTarget();
}

BaseCutsceneProgressView* FireCutsceneZone::ProgressView() const { return _view; }
std::string FireCutsceneZone::Title() const { return LocKeys::PutOutTheFire(); }

void FireCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Horror, UnitEmotionType::Crying, UnitEmotionType::Anger,
                            UnitEmotionType::AngerSymbol, UnitEmotionType::Skull});
    if (_fireVfx) _fireVfx->SetActive(true);
}

void FireCutsceneZone::StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) {
    BaseQuestCutsceneZone::StartInteract(wagon, message);
    if (!_view) _view = CreateProgressView<CutsceneFireProgressView>();
    if (_view) _view->SetTitle(Title());
    if (auto* fire = dynamic_cast<Train::FireInteractWagon*>(wagon)) {
        _fireWagon = fire;
        if (fire->CameraTarget()) fire->CameraTarget()->SetRotation(transform().Rotation());
        if (_fireTarget) fire->SetInteractTarget(*_fireTarget);
        HideArrows();
    }
}

Engine::Task<void> FireCutsceneZone::CompleteAsync(bool success) {
    co_await BaseQuestCutsceneZone::CompleteAsync(success);
    // The flag is read after the base step, because the view may be given back during that wait
    // and must not be animated then.
    if (success && _view && !_progressViewReclaimed) co_await _view->FinalAnimationAsync();
    StopAllSmiles();
    if (_fireWagon) _fireWagon->InteractCompleted();
    if (_fireVfx) _fireVfx->SetActive(false);
    ReclaimProgressView();
    // A failed attempt has by now released the wagon and turned the fire effect off; it skips just
    // the pause and the success effect.
    if (!success) co_return;
    co_await Engine::Async::Delay(0.5f, Lifetime());
    PlaySuccessVfx();
}

void FireCutsceneZone::ShowArrows() {
    if (_arrow) _arrow->SetActive(true);
}
void FireCutsceneZone::HideArrows() {
    if (_arrow) _arrow->SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::Quests
