/*
 * Declares the quest zone that plays on the platform wagon: it answers the base class's questions
 * about type, wagon, title and progress view, and overrides the steps from activation through
 * interaction and completion to reclaiming. Designer points and the arrow are public and null
 * until assigned, while the view, wagon, two cage items and thief are private state those steps
 * share.
 */
#pragma once
// A thief prowls the platform until the platform wagon brings an empty cage; the handcuffs close
// as hits land and the caught thief rides off in the cage.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Train {
class PlatformInteractWagon;
}
namespace Game::Runtime::Gameplay::Units {
class SimpleMovingOnPointsActor;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneThiefProgressView;
class QuestItem;

class ThiefQuestCutsceneZone final : public BaseQuestCutsceneZone {
public:
    Engine::Transform* _questItemPoint = nullptr;
    Engine::Transform* _actorSpawnPoint = nullptr;
    std::vector<Engine::Transform*> _actorWaypoints;
    Engine::GameObject* _arrow = nullptr;

    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::Thief; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Platform; }
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;
    void ShowArrows() override;
    void HideArrows() override;

    // Resolved through the handle at each call, so the result can become null between calls; test
    // it and don't store it.
    Units::SimpleMovingOnPointsActor* ThiefActor() const { return _thiefActor.Get(); }

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;
    void LateUpdate() override;

private:
    void ReclaimThief();

    CutsceneThiefProgressView* _view = nullptr;
    Train::PlatformInteractWagon* _platformWagon = nullptr;
    QuestItem* _emptyCage = nullptr;
    QuestItem* _thiefInCage = nullptr;
    Engine::Handle<Units::SimpleMovingOnPointsActor> _thiefActor;
};

}  // namespace Game::Runtime::Gameplay::Quests
