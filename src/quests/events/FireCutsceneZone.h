/*
 * Declares the fire variant of the cutscene zone, which names the wagon it needs and supplies its
 * own camera target, progress view and arrow handling.
 */
#pragma once
// A fire beside the platform: the fire wagon's hoses put it out while the player scores hits.
#include "quests/events/BaseQuestCutsceneZone.h"

namespace Game::Runtime::Gameplay::Train {
class FireInteractWagon;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneFireProgressView;

class FireCutsceneZone final : public BaseQuestCutsceneZone {
public:
    // This and the next two pointers are optional: each is tested before use, and a null one just
    // skips its part of the scene.
    Engine::Transform* _fireTarget = nullptr;
    Engine::GameObject* _fireVfx = nullptr;
    Engine::GameObject* _arrow = nullptr;

    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::Fire; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Fire; }
    Engine::Transform* CameraTarget() const override;
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void ShowArrows() override;
    void HideArrows() override;

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;

private:
    CutsceneFireProgressView* _view = nullptr;
    // Null until StartInteract is given a wagon whose dynamic type really is the fire wagon.
    Train::FireInteractWagon* _fireWagon = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Quests
