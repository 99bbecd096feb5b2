#pragma once
// A thief prowls the platform until the platform wagon brings an empty cage; the handcuffs close
// as hits land and the caught thief rides off in the cage.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Train {
class PlatformInteractWagon;
}
namespace Game::Runtime::Gameplay::Units {
class CharacterFactory;
class IUnit;
}  // namespace Game::Runtime::Gameplay::Units

namespace Game::Runtime::Gameplay::Quests {

class CutsceneThiefProgressView;
class QuestItem;

class ThiefQuestCutsceneZone final : public BaseQuestCutsceneZone {
public:
    Engine::Transform* _questItemPoint = nullptr;
    Engine::Transform* _actorSpawnPoint = nullptr;
    std::vector<Engine::Transform*> _actorWaypoints;
    Engine::GameObject* _arrow = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::Thief; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Platform; }
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;
    void ShowArrows() override;
    void HideArrows() override;

    Units::IUnit* ThiefActor() const { return _thiefActor; }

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
    Units::IUnit* _thiefActor = nullptr;
    Units::CharacterFactory* _characters = nullptr;
    Engine::TweenPtr _prowl;
};

}  // namespace Game::Runtime::Gameplay::Quests
