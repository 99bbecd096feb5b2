/*
 * Declares the injury variant of the cutscene zone, which asks for an ambulance and keeps a handle
 * to the passenger it spawned.
 */
#pragma once
// A passenger hurt on the platform waits for the ambulance; bandages go on as hits land.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Units {
class SimpleMovingOnPointsActor;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneStationInjuryProgressView;

class StationInjuryQuestCutsceneZone final : public BaseQuestCutsceneZone {
public:
    // Active picks one entry at random. An empty list, or a null entry that happens to be picked,
    // means that no passenger appears.
    std::vector<Engine::Transform*> _actorSpawnPoints;

    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::PassengerInjury; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Ambulance; }
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;

    // Null before Active has spawned the passenger and again after Reclaim, so callers must test
    // the result.
    Units::SimpleMovingOnPointsActor* InjuredPassenger() const { return _injuredPassenger.Get(); }

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;

private:
    CutsceneStationInjuryProgressView* _view = nullptr;
    Engine::Handle<Units::SimpleMovingOnPointsActor> _injuredPassenger;
};

}  // namespace Game::Runtime::Gameplay::Quests
