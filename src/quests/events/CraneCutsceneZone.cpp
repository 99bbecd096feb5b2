/*
 * Plays the incident in which a crane wagon unloads cargo at a building site. Active shows the
 * site, and StartInteract creates the progress view and readies the wagon's crane.
 * SetInteractProgress then moves the view and the crane by the same value, and CompleteAsync plays
 * the ending and releases the wagon. Each of these steps except Active also runs the base's
 * version, which owns the roulette and the stored progress.
 */
#include "quests/events/CraneCutsceneZone.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "shared/localization/LocKeys.h"
#include "train/wagons/special/CraneInteractWagon.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

void CraneCutsceneZone::InjectDependencies(Engine::Di::Container& container) {
    BaseQuestCutsceneZone::InjectDependencies(container);
    if (!_cameraHolder)
        if (auto* camera = Engine::Camera::Main()) _cameraHolder = &camera->transform();
}

Engine::Transform* CraneCutsceneZone::CameraTarget() const {
    // The camera follows the wagon's own target once StartInteract has stored a crane wagon; until
    // then the base's target, the zone itself, is used.
    if (_craneWagon && _craneWagon->CameraTarget()) return _craneWagon->CameraTarget();
    return BaseQuestCutsceneZone::CameraTarget();
}

BaseCutsceneProgressView* CraneCutsceneZone::ProgressView() const { return _view; }
std::string CraneCutsceneZone::Title() const { return LocKeys::UnloadTheCargo(); }

void CraneCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Anger, UnitEmotionType::AngerSymbol, UnitEmotionType::Frowning,
                            UnitEmotionType::Neutral, UnitEmotionType::Brows, UnitEmotionType::Unamused});
    if (_decorations) _decorations->SetActive(true);
    if (_buildingSmokeVfx) _buildingSmokeVfx->SetActive(true);
}

void CraneCutsceneZone::StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) {
    BaseQuestCutsceneZone::StartInteract(wagon, message);
    if (!_view) _view = CreateProgressView<CutsceneCraneProgressView>();
    if (_view) _view->SetTitle(Title());
    // A null wagon or one of another kind gives null here. The roulette and the title still work
    // then, but no crane moves.
    auto* crane = dynamic_cast<Train::CraneInteractWagon*>(wagon);
    if (!crane) return;
    _craneWagon = crane;
    if (crane->CameraTarget()) crane->CameraTarget()->SetRotation(transform().Rotation());
    // The pallet goes to the side the camera looks from.
    bool toRight = true;
    if (auto* camera = Engine::Camera::Main()) {
        const glm::vec3 toCamera = camera->transform().Position() - crane->transform().Position();
        // A positive dot product means the camera is on the crane's right: with right (1, 0, 0)
        // and the camera at offset (3, 5, -2) it is 3. Exactly 0 counts as left, and with no
        // camera the right is kept.
        toRight = glm::dot(crane->transform().Right(), toCamera) > 0.0f;
    }
    crane->PrepareCrane(toRight);
}

void CraneCutsceneZone::SetInteractProgress(float progress) {
    BaseQuestCutsceneZone::SetInteractProgress(progress);
    if (_craneWagon) _craneWagon->SetProgress(progress);
}

Engine::Task<void> CraneCutsceneZone::CompleteAsync(bool success) {
    co_await BaseQuestCutsceneZone::CompleteAsync(success);
    // The flag is tested again after the base's wait, as the view may have been reclaimed during
    // that frame. The animation has to end before ReclaimProgressView below destroys the view.
    if (success && _view && !_progressViewReclaimed) co_await _view->FinalAnimationAsync();
    if (_buildingSmokeVfx) _buildingSmokeVfx->SetActive(false);
    StopAllSmiles();
    ReclaimProgressView();
    if (success) {
        // The pause separates the view's removal from the success effect; a lost game skips both.
        co_await Engine::Async::Delay(0.5f, Lifetime());
        PlaySuccessVfx();
    }
    // Reached after a win or a loss, so the wagon is told in either case.
    if (_craneWagon) _craneWagon->InteractCompleted();
}

void CraneCutsceneZone::Reclaim() {
    if (_decorations) _decorations->SetActive(false);
    BaseQuestCutsceneZone::Reclaim();
}

}  // namespace Game::Runtime::Gameplay::Quests
