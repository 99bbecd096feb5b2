#pragma once
// The look of a quest-wagon area: the ground marking (one alternative per look), and the hold bar
// floating over the area, which starts full and empties while the train holds. The marking stays
// visible for the area's whole life; only the bar comes and goes.
#include "frame/types/QuestWagonAreaViewType.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestWagonAreaView final : public Engine::Component {
public:
    struct QuestWagonAreaViewModel {
        Data::QuestWagonAreaViewType Type = Data::QuestWagonAreaViewType::Generic;
        Engine::GameObject* Model = nullptr;
    };

    Engine::Transform* _root = nullptr;         // the bar group
    Engine::GameObject* _model = nullptr;       // the ground marking
    Engine::MeshRenderer* _bg = nullptr;        // the bar's back plate; its alpha pulses
    Engine::Transform* _progressFill = nullptr; // the bar's fill, scaled along x from its left end
    std::vector<QuestWagonAreaViewModel> _viewModels;

    void Show();
    void Hide();
    void SetProgress(float progress);
    Engine::Task<void> HideProgressBarAsync(float delay);
    void EnableProgressBar(bool isActive);
    void SetViewType(Data::QuestWagonAreaViewType type);

    float ShownProgress() const { return _shownProgress; }
    // The back plate's alpha at a game time: 0 to 0.5 and back once a second.
    static float PulseAlpha(float time);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyFill(float value);

    float _shownProgress = 1.0f;
    Engine::TweenPtr _fillTween;
    std::shared_ptr<Engine::Sequence> _popSequence;
};

}  // namespace Game::Runtime::Gameplay::Quests
