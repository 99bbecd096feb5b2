/*
 * Declares the incident that is played with a platform wagon and its cargo. The public fields are
 * filled from outside, while the two token sources belong to the zone and each stops one effect
 * loop.
 */
#pragma once
// A power cut: sparks fly from a broken transformer until the platform wagon's generator is set
// down at the station and switched on; the lights come on as hits land.
#include "quests/events/BaseQuestCutsceneZone.h"

#include <memory>

namespace Game::Runtime::Gameplay::Train {
class PlatformInteractWagon;
}

namespace Game::Runtime::Gameplay::Quests {

class CutsceneElectricProgressView;
class QuestItem;

class ElectricQuestCutsceneZone final : public BaseQuestCutsceneZone {
public:
    // One set of effects and its rhythm. With the defaults a flash lasts 0.4 seconds and a new one
    // follows 0.7 to 1.6 seconds after the last began.
    struct VfxView {
        std::vector<Engine::GameObject*> Vfxs;
        float PlayTime = 0.4f;
        float DelayMin = 0.3f;
        float DelayMax = 1.2f;
    };

    VfxView _electric;
    VfxView _lightning;
    // Where the cargo lands and the camera looks. When null, the cargo stays on the wagon and the
    // base camera target is used.
    Engine::Transform* _questItemPoint = nullptr;

    Data::QuestCutsceneType Type() const override { return Data::QuestCutsceneType::Electrical; }
    Data::SpecialWagonType RequiredWagonType() const override { return Data::SpecialWagonType::Platform; }
    Engine::Transform* CameraTarget() const override;
    void Active() override;
    void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message) override;
    Engine::Task<void> CompleteAsync(bool success) override;
    void Reclaim() override;

    QuestItem* CargoItem() const { return _questItem; }

protected:
    BaseCutsceneProgressView* ProgressView() const override;
    std::string Title() const override;

private:
    void StopEffects();
    static Engine::Task<void> EffectLoop(VfxView* set, Engine::CancellationToken token);

    CutsceneElectricProgressView* _view = nullptr;
    Train::PlatformInteractWagon* _platformWagon = nullptr;
    // Null until cargo has been taken over; StartInteract also uses it as its done-once mark.
    QuestItem* _questItem = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> _electricRoutine;
    std::unique_ptr<Engine::CancellationTokenSource> _lightningRoutine;
};

}  // namespace Game::Runtime::Gameplay::Quests
