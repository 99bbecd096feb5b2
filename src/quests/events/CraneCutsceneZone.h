/*
 * Holds the state of the crane incident between the base's calls: the scenery to switch on and
 * off, the progress view and the wagon taking part.
 */
#pragma once
// An unfinished building beside the platform: the crane wagon swings its pallet onto the site
// as hits land.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Train {
class CraneInteractWagon;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneCraneProgressView;

class CraneCutsceneZone final : public BaseQuestCutsceneZone {
public:
    // Switched on by Active and off only by Reclaim, so the site stays in view through the ending.
    Engine::GameObject* _decorations = nullptr;
    // Goes off earlier than the decorations, in CompleteAsync.
    Engine::GameObject* _buildingSmokeVfx = nullptr;
    Engine::Transform* _cameraHolder = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::Crane; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Crane; }
    Engine::Transform* CameraTarget() const override;
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    void SetInteractProgress(float progress) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;

private:
    // Null until StartInteract creates it, and still null afterwards if the quest screen or item
    // generator is missing.
    CutsceneCraneProgressView* _view = nullptr;
    // Not owned; it stays null unless StartInteract is given a crane wagon.
    Train::CraneInteractWagon* _craneWagon = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Quests
