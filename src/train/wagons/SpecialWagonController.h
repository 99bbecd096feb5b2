#pragma once
// A special wagon: the one quest wagon template, showing the model and running the interaction
// component of one kind. One that carries passengers rides behind the passenger wagons and lends
// them its doors and seats; one that does not rides at the end of the chain.
#include "frame/constants/SpecialWagonType.h"
#include "train/wagons/WagonController.h"

namespace Game::Runtime::Gameplay::Train {

class ISpecialInteractionWagon;
class SpecialWagonView;

class QuestItemPointTeg final : public Engine::Component {};

class SpecialWagonController final : public WagonController {
public:
    bool IsSpecialWagon() const override { return true; }
    bool IsCanInteractWithPassengers() const override;
    // Special wagons keep their own look whatever the train wears.
    void SetSkin(TrainId) override {}

    void SetView(Data::SpecialWagonType type);
    // Where quests put the item the wagon carries.
    Engine::Transform* ItemSpawnPoint() const;
    // Undefined (Platform) without an active interaction component.
    Data::SpecialWagonType GetSpecialWagonType() const;
    ISpecialInteractionWagon* ActiveInteractWagon() const { return _activeInteractWagon; }
    void Reclaim();

protected:
    void Awake() override;

private:
    SpecialWagonView* _questWagonView = nullptr;
    ISpecialInteractionWagon* _activeInteractWagon = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
