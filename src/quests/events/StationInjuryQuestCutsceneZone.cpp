#include "quests/events/StationInjuryQuestCutsceneZone.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "stations/units/CharacterFactory.h"
#include "stations/units/IUnit.h"
#include "ui/hud/GameplayScreen.h"

namespace Game::Runtime::Gameplay::Quests {

using Units::UnitEmotionType;

void StationInjuryQuestCutsceneZone::InjectDependencies(Engine::Di::Container& container) {
    BaseQuestCutsceneZone::InjectDependencies(container);
    _characters = container.TryResolve<Units::CharacterFactory>();
}

BaseCutsceneProgressView* StationInjuryQuestCutsceneZone::ProgressView() const { return _view; }
std::string StationInjuryQuestCutsceneZone::Title() const { return LocKeys::TreatTheBrokenLeg(); }

void StationInjuryQuestCutsceneZone::Active() {
    PlayPassengersEmotions({UnitEmotionType::Frowning, UnitEmotionType::Horror, UnitEmotionType::Nauseated,
                            UnitEmotionType::Neutral, UnitEmotionType::Sad});
    if (!_characters || _actorSpawnPoints.empty()) return;
    auto* point = _actorSpawnPoints[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_actorSpawnPoints.size())))];
    if (!point) return;
    _injuredPassenger = _characters->GetQuestPassengerUnit(Data::QuestPassengerType::Man_Blue, point->Position(), point->Rotation());
    if (_injuredPassenger && _injuryMark) {
        _injuryMark->transform().SetPosition(point->Position() + glm::vec3(0.0f, 2.9f, 0.0f));
        _injuryMark->SetActive(true);
    }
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
    if (!success) co_return;
    // Patched up: the cross goes and a smile shows over the passenger.
    if (_injuryMark) _injuryMark->SetActive(false);
    if (_injuredPassenger && _gameplayScreen)
        _gameplayScreen->ShowUnitEmotion(UnitEmotionType::Happy, _injuredPassenger->MyTransform(), glm::vec3(0.0f));
    PlaySuccessVfx();
}

void StationInjuryQuestCutsceneZone::Reclaim() {
    if (_injuredPassenger) _injuredPassenger->Reclaim();
    _injuredPassenger = nullptr;
    BaseQuestCutsceneZone::Reclaim();
}

}  // namespace Game::Runtime::Gameplay::Quests
