#pragma once
// One main-quest card of the HUD: the quest's icon and text, its build task and countdown, and a
// button that shows where the quest's target is. A completed quest's card plays its completion,
// takes the reward by itself and goes. Cards come from a pool and return to it.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"
#include "platform/templates/ObjectTemplate.h"
#include "shared/pools/IPool.h"
#include "shared/pools/IPoolableItem.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Engine::Ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}
namespace Game::Runtime::Gameplay::Quests {
class QuestTimePressing;
}

namespace Game::Runtime::UI {

class MainQuestViewItemPressing;
class ProgressionView;
class UIButton;

enum class MainQuestViewItemState { None = 0, Active = 1, Reward = 2, Block = 3 };

class MainQuestViewItem final : public Engine::Component,
                                public Services::ObjectPool::IPoolableItem<MainQuestViewItem> {
public:
    static constexpr float Width = 390.0f;
    static constexpr float Height = 150.0f;

    // The card's template, built in code.
    static Engine::ObjectTemplate Template(std::string name);

    void Init();
    void ResetAndShow();
    void SetDescription(const std::string& text);
    void BindProgressionTask(Gameplay::Stations::ProgressionTask* task);
    void SetPressing(const std::optional<Gameplay::Quests::QuestTimePressing>& pressing);
    void SetIcon(const std::string& sprite);
    // The completed look, then the reward taken and the card hidden (not awaited).
    void ActiveRewardView();
    void Reclaim();
    void SetPool(Services::ObjectPool::IPool<MainQuestViewItem>& pool) override { _pool = &pool; }

    MainQuestViewItemState State() const { return _state; }
    void SetState(MainQuestViewItemState state) { _state = state; }
    glm::vec3 RewardPoint() const;
    const std::string& DescriptionText() const;
    UIButton* InfoButton() const { return _questInfoButton; }
    ProgressionView* Progression() const { return _progressionView; }
    MainQuestViewItemPressing* Pressing() const { return _pressing; }
    // The animated body (its scale shows the card popping in and shrinking away).
    Engine::Ui::RectTransform* Root() const { return _root; }

    Engine::Event<MainQuestViewItem&> PressRewardButtonEvent;
    Engine::Event<MainQuestViewItem&> PressInfoButtonEvent;
    Engine::Event<MainQuestViewItem&> HideEvent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlayRewardSequence();
    void SetActiveLook();
    void PlayHide();
    void OnInfoPressed();
    void StopTween(bool complete);

    Engine::Ui::RectTransform* _root = nullptr;
    Engine::Transform* _rewardPoint = nullptr;
    Engine::GameObject* _activeStateView = nullptr;
    Engine::GameObject* _completedStateView = nullptr;
    Engine::GameObject* _searchIcon = nullptr;
    Engine::Ui::CanvasGroup* _completedCanvasGroup = nullptr;
    Engine::Ui::Image* _mainIcon = nullptr;
    Engine::Ui::Text* _description = nullptr;
    ProgressionView* _progressionView = nullptr;
    UIButton* _questInfoButton = nullptr;
    MainQuestViewItemPressing* _pressing = nullptr;

    MainQuestViewItemState _state = MainQuestViewItemState::None;
    Services::ObjectPool::IPool<MainQuestViewItem>* _pool = nullptr;
    Engine::TweenPtr _tween;
    Engine::TweenPtr _simplePressTween;
    Engine::Subscription _infoSubscription;
    int _rewardRun = 0;
};

}  // namespace Game::Runtime::UI
