#pragma once
// A passenger hurt on the platform waits for the ambulance; bandages go on as hits land.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Units {
class CharacterFactory;
class IUnit;
}  // namespace Game::Runtime::Gameplay::Units

namespace Game::Runtime::Gameplay::Quests {

class CutsceneStationInjuryProgressView;

class StationInjuryQuestCutsceneZone final : public BaseQuestCutsceneZone {
public:
    std::vector<Engine::Transform*> _actorSpawnPoints;
    Engine::GameObject* _injuryMark = nullptr;  // the red cross over the hurt passenger

    void InjectDependencies(Engine::Di::Container& container) override;
    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::PassengerInjury; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Ambulance; }
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;

    Units::IUnit* InjuredPassenger() const { return _injuredPassenger; }

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;

private:
    CutsceneStationInjuryProgressView* _view = nullptr;
    Units::IUnit* _injuredPassenger = nullptr;
    Units::CharacterFactory* _characters = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Quests
