/*
 * Runs the power-cut incident: random sparks until it is completed, cargo moved from the platform
 * wagon to the station, and a closing sequence. Active starts two effect loops, StartInteract
 * creates the progress view and takes the cargo, and CompleteAsync stops everything and hands the
 * wagon back. Reclaim then releases the cargo. StartInteract can be called again after a retry, so
 * its steps guard against being done twice.
 */
#include "quests/events/ElectricQuestCutsceneZone.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenShortcuts.h"
#include "quests/world/QuestItem.h"
#include "shared/localization/LocKeys.h"
#include "train/wagons/special/PlatformInteractWagon.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

Engine::Transform* ElectricQuestCutsceneZone::CameraTarget() const {
    return _questItemPoint ? _questItemPoint : BaseQuestCutsceneZone::CameraTarget();
}

BaseCutsceneProgressView* ElectricQuestCutsceneZone::ProgressView() const { return _view; }
std::string ElectricQuestCutsceneZone::Title() const { return LocKeys::TurnOnTheLights(); }

// StopEffects runs before the new loops start, so a repeated call does not leave two loops driving
// one set.
void ElectricQuestCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Horror, UnitEmotionType::Crying, UnitEmotionType::Skull,
                            UnitEmotionType::Anger, UnitEmotionType::AngerSymbol});
    StopEffects();
    _electricRoutine = std::make_unique<Engine::CancellationTokenSource>();
    _lightningRoutine = std::make_unique<Engine::CancellationTokenSource>();
    EffectLoop(&_electric, Engine::CancellationTokenSource::CreateLinked({_electricRoutine->Token(), Lifetime()}).Token())
        .Forget();
    EffectLoop(&_lightning, Engine::CancellationTokenSource::CreateLinked({_lightningRoutine->Token(), Lifetime()}).Token())
        .Forget();
}

// One spark at a time: a random one of the set flashes, then a random pause.
Engine::Task<void> ElectricQuestCutsceneZone::EffectLoop(VfxView* set, Engine::CancellationToken token) {
    // An empty set has no index to pick, so the loop ends before the first draw.
    if (set->Vfxs.empty()) co_return;
    while (true) {
        auto* vfx = set->Vfxs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(set->Vfxs.size())))];
        if (vfx) vfx->SetActive(true);
        co_await Engine::Async::Delay(set->PlayTime, token);
        if (vfx) vfx->SetActive(false);
        co_await Engine::Async::Delay(Engine::Random::Range(set->DelayMin, set->DelayMax), token);
    }
}

void ElectricQuestCutsceneZone::StopEffects() {
    for (auto* routine : {&_electricRoutine, &_lightningRoutine}) {
        if (*routine) (*routine)->Cancel();
        routine->reset();
    }
    // A loop cancelled during its play time never reaches its own switch-off, so every effect is
    // turned off here.
    for (auto* set : {&_electric, &_lightning})
        for (auto* vfx : set->Vfxs)
            if (vfx) vfx->SetActive(false);
}

void ElectricQuestCutsceneZone::StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) {
    BaseQuestCutsceneZone::StartInteract(wagon, message);
    if (!_view) _view = CreateProgressView<CutsceneElectricProgressView>();
    if (_view) _view->SetTitle(Title());
    auto* platform = dynamic_cast<Train::PlatformInteractWagon*>(wagon);
    if (!platform) return;
    _platformWagon = platform;
    // The cargo moves once. A retry comes through here again and must not make it jump a second
    // time.
    if (_questItem || !_questItemPoint) return;
    Engine::GameObject* shipment = platform->GetShipment();
    auto* item = shipment ? shipment->GetComponent<QuestItem>() : nullptr;
    if (!item) return;
    _questItem = item;
    // The cargo hops off the wagon onto the station and starts humming once it lands.
    item->transform().SetParent(_questItemPoint, true);
    // The target is the origin of the new parent, so the parent has to be changed before the jump
    // is created.
    auto jump = Engine::TweenShortcuts::LocalJump(item->transform(), glm::vec3(0.0f), 5.0f, 1, 1.0f);
    jump->SetLink(item->gameObject());
    jump->OnComplete([item] { item->Active(); });
}

Engine::Task<void> ElectricQuestCutsceneZone::CompleteAsync(bool success) {
    co_await BaseQuestCutsceneZone::CompleteAsync(success);
    // The view may have been reclaimed during the base call, so both conditions are tested after
    // it.
    if (success && _view && !_progressViewReclaimed) co_await _view->FinalAnimationAsync();
    StopEffects();
    StopAllSmiles();
    // The wagon is told on failure too; only the success effect below depends on the result.
    if (_platformWagon) _platformWagon->InteractCompleted();
    ReclaimProgressView();
    if (_questItem) _questItem->Deactive();
    if (!success) co_return;
    co_await Engine::Async::Delay(0.5f, Lifetime());
    PlaySuccessVfx();
}

void ElectricQuestCutsceneZone::Reclaim() {
    if (_questItem) {
        _questItem->Reclaim();
        // Cleared so that a later StartInteract can accept cargo again.
        _questItem = nullptr;
    }
    BaseQuestCutsceneZone::Reclaim();
}

}  // namespace Game::Runtime::Gameplay::Quests
