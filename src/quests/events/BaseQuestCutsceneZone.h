#pragma once
// An incident an event quest stages at a station (a fire, a power cut, a thief, an injured
// passenger, an unfinished building): its effects, actors and anxious passengers, and the
// mini-game played when the train arrives with the right special wagon: a pointer sweeps the
// roulette bar and a tap counts while it is inside the success range, which narrows as the
// progress grows.
#include "frame/constants/SpecialWagonType.h"
#include "frame/types/QuestCutsceneType.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "quests/events/BaseCutsceneProgressView.h"
#include "stations/units/views/UnitEmotionType.h"
#include "shared/factories/ItemGenerator.h"
#include "quests/ui/IQuestScreen.h"

#include <optional>
#include <vector>

namespace Engine {
class CancellationTokenSource;
}
namespace Game::Runtime::Services::Items {
class ItemGenerator;
}
namespace Game::Runtime::UI {
class GameQuestPanel;
}
namespace Game::Runtime::Gameplay::Units {
class IUnitWidgets;
}
namespace Game::Runtime::Gameplay::Train {
class ISpecialInteractionWagon;
}
namespace Game::Runtime::Gameplay::Audio {
class AudioManager;
}

namespace Game::Runtime::Gameplay::Quests {

class BaseQuestCutsceneZone : public Engine::Component {
public:
    static constexpr float MIN_SUCCESS_RANG = 0.15f;
    static constexpr float MAX_SUCCESS_RANG = 0.4f;
    static constexpr float MIN_VALUE_START = 0.15f;
    static constexpr float MIN_VALUE_END = 0.5f;

    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    Engine::GameObject* _succesVfx = nullptr;
    Engine::Transform* _smileSpawnOrigin = nullptr;
    // The incident's own scenery, turned to stand on the platform's side of the track.
    Engine::Transform* _scene = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;

    virtual Data::QuestCutsceneType Type() const = 0;
    virtual Engine::Transform* CameraTarget() const { return &const_cast<BaseQuestCutsceneZone*>(this)->transform(); }
    virtual Data::SpecialWagonType RequiredWagonType() const = 0;
    virtual void Active() = 0;
    // Awaits the incident's ending (won or lost).
    virtual Engine::Task<void> CompleteAsync(bool success);
    virtual void StartInteract(Train::ISpecialInteractionWagon* wagon, const std::string& message);
    virtual void Reclaim();
    virtual void SetInteractProgress(float progress);
    virtual void ShowArrows() {}
    virtual void HideArrows() {}

    // A tap: true when the pointer is strictly inside the range, which is then drawn anew.
    bool IsInteractSuccess();
    void PlayPassengersEmotions(std::vector<Units::UnitEmotionType> emotions);
    void StopAllSmiles();
    void StopRouletteRoutine();
    void PlaySuccessVfx();
    // Turns the scenery to the side where the station's platform stands (+1 right, -1 left).
    void SetPlatformSide(float side);

    float RouletteProgress() const { return _rouletProgress; }
    Range SuccessRange() const { return _succesRange; }
    float CompletedProgress() const { return _completedProgress; }
    bool IsRouletteRunning() const;
    // The range for a progress and a random value 0..1 for its start.
    static Range SuccessRangeFor(float completedProgress, float random01);
    // The pointer at a game time: up over one second, down over the next.
    static float PointerAt(double time);
    // Tests set the pointer where they want it.
    void SetRouletteProgressForTests(float value) { _rouletProgress = value; }

protected:
    void OnDestroy() override;
    template <class TView>
    TView* CreateProgressView();
    virtual BaseCutsceneProgressView* ProgressView() const = 0;
    virtual std::string Title() const = 0;
    void ReclaimProgressView();
    Engine::CancellationToken Lifetime() const;
    Runtime::UI::GameQuestPanel* QuestPanel() const;

    IQuestScreen* _questScreen = nullptr;
    Units::IUnitWidgets* _unitWidgets = nullptr;
    Services::Items::ItemGenerator* _itemGenerator = nullptr;
    Audio::AudioManager* _audio = nullptr;
    bool _progressViewReclaimed = false;

private:
    void NewSuccessRange();
    static Engine::Task<void> PingPong(BaseQuestCutsceneZone* self, Engine::CancellationToken token);
    static Engine::Task<void> Smiles(BaseQuestCutsceneZone* self, std::vector<Units::UnitEmotionType> emotions,
                                     Engine::CancellationToken token);

    float _rouletProgress = 0.0f;
    Range _succesRange;
    float _completedProgress = 0.0f;
    std::unique_ptr<Engine::CancellationTokenSource> _pinpongRoutine;
    std::unique_ptr<Engine::CancellationTokenSource> _smilesRoutine;
};

template <class TView>
TView* BaseQuestCutsceneZone::CreateProgressView() {
    if (!_questScreen || !_itemGenerator) return nullptr;
    Engine::Transform* root = _questScreen->CutsceneProgressViewRoot();
    TView* view = root ? _itemGenerator->GetCutsceneProgressView<TView>(*root) : nullptr;
    if (view) {
        _questScreen->HoldCutsceneProgressView(*view);
        view->SetProgress(0.0f);
    }
    _progressViewReclaimed = false;
    return view;
}

}  // namespace Game::Runtime::Gameplay::Quests
