#pragma once
// The side-quest menu of the HUD: the offered order with its reward and accept and reject, the
// running order, or the time to the next offer. The HUD's side-quest button opens it; while it is
// closed, the button's badge, timer and pulse tell of an offer. A runner bound with Bind fills it;
// unbound, it opens and closes empty.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine {
class Sequence;
}
namespace Engine::Ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Gameplay::Quests::Side {
class SideQuestRunner;
}
namespace Game::Runtime::Services::Economy {
class BoosterManager;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::UI {

class HudEventMediator;
class ISideQuestOpenButton;
class SideQuestAcceptancePanel;
class SideQuestExecutePanel;
class SideQuestPreparePanel;
class UIButton;

class SideQuestViewController final : public Engine::Component {
public:
    // Builds the view over the HUD's main elements, wired to the side-quest button.
    static SideQuestViewController& Build(Engine::Ui::RectTransform& parent, ISideQuestOpenButton& openButton);

    UIButton* _closePanelButton = nullptr;
    UIButton* _closeBgButton = nullptr;
    Engine::Ui::RectTransform* _content = nullptr;
    SideQuestAcceptancePanel* _acceptancePanel = nullptr;
    SideQuestExecutePanel* _executePanel = nullptr;
    SideQuestPreparePanel* _preparePanel = nullptr;
    Engine::Ui::Text* _rewardText = nullptr;
    Engine::GameObject* _rewardContainer = nullptr;
    Engine::Transform* _openButtonContainer = nullptr;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    std::vector<Engine::Ui::RectTransform*> _showElements;
    ISideQuestOpenButton* _openPanelButton = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Bind(Gameplay::Quests::Side::SideQuestRunner& model);
    void ShowPanel();
    void HidePanel();
    bool IsOpened() const { return _isOpened; }
    // "{0}s", the seconds to the next offer rounded half to even; empty when none is waited for.
    static std::string GetTimerText(float timeToNextQuest);

protected:
    void OnDestroy() override;

private:
    // What a new view looks like: closed, its panels ready and their content hidden.
    void Created();
    void OnChangeState();
    void OnUpdateView();
    void RefreshReward();
    static void AddPopIn(Engine::Sequence& sequence, const std::vector<Engine::Ui::RectTransform*>& elements);

    HudEventMediator* _hudMenuEventReceiver = nullptr;
    Inputs::InputHandler* _inputHandler = nullptr;
    Services::Economy::BoosterManager* _boosterManager = nullptr;
    Systems::Train::TrainStatsModifierSystem* _modifierSystem = nullptr;
    bool _isOpened = false;
    Gameplay::Quests::Side::SideQuestRunner* _model = nullptr;
    Engine::TweenPtr _buttonLoopTween;
    Engine::TweenPtr _showHideTween;
    Engine::SubscriptionBag _subscriptions;
    Engine::Subscription _modelSubscription;
};

}  // namespace Game::Runtime::UI
