/*
 * Plays the incident of a hurt passenger: Active spawns the actor at a random point with an injury
 * badge, StartInteract sets up the progress view, and CompleteAsync changes the badge on success.
 * The actor is given back in Reclaim rather than in CompleteAsync, so it can stay on the platform
 * once the mini-game is over.
 */
#include "quests/events/StationInjuryQuestCutsceneZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "stations/units/SimpleMovingOnPointsActor.h"
#include "stations/units/IUnit.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

BaseCutsceneProgressView* StationInjuryQuestCutsceneZone::ProgressView() const { return _view; }
std::string StationInjuryQuestCutsceneZone::Title() const { return LocKeys::TreatTheBrokenLeg(); }

void StationInjuryQuestCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Frowning, UnitEmotionType::Horror, UnitEmotionType::Nauseated,
                            UnitEmotionType::Neutral, UnitEmotionType::Sad});
    if (!_itemGenerator || _actorSpawnPoints.empty()) return;
    // This relies on Range leaving out its upper bound: with three points the call is Range(0, 3)
    // and the index must be 0, 1 or 2. The check for an empty list above prevents a lookup with no
    // valid index.
    auto* point = _actorSpawnPoints[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_actorSpawnPoints.size())))];
    if (!point) return;
    // The hurt passenger stands where it fell.
    auto* passenger =
        _itemGenerator->GetMovinOnPointsActor<Units::SimpleMovingOnPointsActor>(Data::QuestPassengerType::Man_Blue, *point);
    if (!passenger) return;
    _injuredPassenger = passenger;
    passenger->SetStatusIcon(Units::ActorStatusType::Injury);
}

void StationInjuryQuestCutsceneZone::StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) {
    BaseQuestCutsceneZone::StartInteract(wagon, message);
    if (!_view) _view = CreateProgressView<CutsceneStationInjuryProgressView>();
    if (_view) _view->SetTitle(Title());
}

Engine::Task<void> StationInjuryQuestCutsceneZone::CompleteAsync(bool success) {
    co_await BaseQuestCutsceneZone::CompleteAsync(success);
    if (success && _view && !_progressViewReclaimed) co_await _view->FinalAnimationAsync();
    ReclaimProgressView();
    // After a failure the badge is left as it was.
    if (!success) co_return;
    // Patched up: the badge over the passenger turns to a smile.
    if (auto* passenger = _injuredPassenger.Get()) passenger->SetStatusIcon(Units::ActorStatusType::Smile);
    PlaySuccessVfx();
}

void StationInjuryQuestCutsceneZone::Reclaim() {
    // The handle may no longer resolve, hence the test. Clearing it afterwards makes a second
    // Reclaim skip the actor.
    if (auto* passenger = _injuredPassenger.Get()) passenger->Reclaim();
    _injuredPassenger = {};
    BaseQuestCutsceneZone::Reclaim();
}

}  // namespace Game::Runtime::Gameplay::Quests
