/*
 * Runs the thief incident: Active spawns the thief and sends it along the waypoints, StartInteract
 * takes the platform wagon's shipment as the empty cage, and CompleteAsync on success replaces
 * both with one item, the thief in a cage. The order in CompleteAsync matters, because the empty
 * cage's position is needed before the cage is destroyed. The wagon is told that the interaction
 * is over after that swap.
 */
#include "quests/events/ThiefQuestCutsceneZone.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "quests/world/QuestItem.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "stations/units/SimpleMovingOnPointsActor.h"
#include "train/wagons/SpecialWagonController.h"
#include "train/wagons/special/PlatformInteractWagon.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

BaseCutsceneProgressView* ThiefQuestCutsceneZone::ProgressView() const { return _view; }
std::string ThiefQuestCutsceneZone::Title() const { return LocKeys::LockTheHandcuffs(); }

void ThiefQuestCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Horror, UnitEmotionType::Frowning, UnitEmotionType::Anger,
                            UnitEmotionType::AngerSymbol});
    if (!_itemGenerator || !_actorSpawnPoint) return;
    auto* thief = _itemGenerator->GetMovinOnPointsActor<Units::SimpleMovingOnPointsActor>(Data::QuestPassengerType::Thief,
                                                                                        *_actorSpawnPoint);
    if (!thief) return;
    _thiefActor = thief;
    thief->SetStatusIcon(Units::ActorStatusType::Thief);
    std::vector<glm::vec3> points;
    // Null waypoints are dropped; if none remain, MoveOnPoints still gets the call with an empty
    // list.
    for (auto* point : _actorWaypoints)
        if (point) points.push_back(point->Position());
    thief->MoveOnPoints(points);
}

// Nothing moves while the arrow is inactive, so HideArrows also stops the following. A thief at
// (2, 0, 5) puts the arrow at (2, 3.2, 5).
void ThiefQuestCutsceneZone::LateUpdate() {
    // The arrow stays over the thief's head.
    if (auto* thief = _thiefActor.Get(); _arrow && thief && _arrow->ActiveSelf())
        _arrow->transform().SetPosition(thief->transform().Position() + glm::vec3(0.0f, 3.2f, 0.0f));
}

void ThiefQuestCutsceneZone::StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) {
    BaseQuestCutsceneZone::StartInteract(wagon, message);
    if (!_view) _view = CreateProgressView<CutsceneThiefProgressView>();
    if (_view) _view->SetTitle(Title());
    auto* platform = dynamic_cast<Train::PlatformInteractWagon*>(wagon);
    if (!platform) return;
    _platformWagon = platform;
    // A cage already held is kept when the call is repeated. Without a shipment, or with one that
    // has no QuestItem, the cage stays null, but the arrow is hidden all the same.
    if (!_emptyCage) {
        Engine::GameObject* shipment = platform->GetShipment();
        _emptyCage = shipment ? shipment->GetComponent<QuestItem>() : nullptr;
        HideArrows();
    }
}

Engine::Task<void> ThiefQuestCutsceneZone::CompleteAsync(bool success) {
    co_await BaseQuestCutsceneZone::CompleteAsync(success);
    if (success && _view && !_progressViewReclaimed) co_await _view->FinalAnimationAsync();
    StopAllSmiles();
    ReclaimProgressView();
    if (success) {
        // The walking thief goes first, so that it is not shown together with the caged one.
        ReclaimThief();
        auto* wagon = _platformWagon ? _platformWagon->gameObject().GetComponentInParent<Train::SpecialWagonController>(true)
                                     : nullptr;
        Engine::Transform* point = wagon ? wagon->ItemSpawnPoint() : nullptr;
        if (_itemGenerator && point && _emptyCage) {
            // The item is created at the wagon's spawn point and then moved onto the empty cage's
            // position and rotation, so the swap happens in place. If the generator, the point or
            // the cage is missing, no caged thief is made and the cleanup still runs.
            _thiefInCage = _itemGenerator->GetQuestItem<QuestItem>(Data::QuestItemType::One_ThiefInCage, *point);
            if (_thiefInCage)
                _thiefInCage->transform().SetPositionAndRotation(_emptyCage->transform().Position(),
                                                                 _emptyCage->transform().Rotation());
        }
        if (_emptyCage) {
            // Destroyed at once, so that the empty cage does not overlap the new item during the
            // pause below. Resetting the pointer keeps the later cleanup from destroying it again.
            Engine::GameObject::DestroyImmediate(&_emptyCage->gameObject());
            _emptyCage = nullptr;
        }
        co_await Engine::Async::Delay(0.5f, Lifetime());
    }
    if (_platformWagon) _platformWagon->InteractCompleted();
    // This serves the failed attempt, where the cage was not swapped; the success branch has
    // already reset the pointer.
    if (_emptyCage) {
        Engine::GameObject::Destroy(&_emptyCage->gameObject());
        _emptyCage = nullptr;
    }
    ReclaimThief();
    if (success) PlaySuccessVfx();
}

// Emptying the handle makes repeated calls harmless, which matters because a successful
// CompleteAsync calls this twice and Reclaim may follow.
void ThiefQuestCutsceneZone::ReclaimThief() {
    if (auto* thief = _thiefActor.Get()) thief->Reclaim();
    _thiefActor = {};
}

// Covers a zone that is given back before CompleteAsync has removed the thief.
void ThiefQuestCutsceneZone::Reclaim() {
    ReclaimThief();
    BaseQuestCutsceneZone::Reclaim();
}

void ThiefQuestCutsceneZone::ShowArrows() {
    if (_arrow) _arrow->SetActive(true);
}
void ThiefQuestCutsceneZone::HideArrows() {
    if (_arrow) _arrow->SetActive(false);
}

}  // namespace Game::Runtime::Gameplay::Quests
