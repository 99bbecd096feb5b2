/*
 * Declares the three panel components that SideQuestViewController builds and switches between,
 * plus the card of widget pointers that the two order panels share. The controller fills the
 * public pointers once while building the view, then calls Hide on all three panels and Show on
 * the one that fits the runner's state. ShowElements lists what the controller pops in, one
 * element after another, when the view opens.
 */
#pragma once
// The three faces of the side-quest view: the offered order with accept and reject, the running
// order, and the wait for the next offer.
#include "frame/config/SideQuestData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Inputs {
class InputHandler;
}
namespace Game::Runtime::Services::Economy {
class BoosterManager;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}

namespace Game::Runtime::UI {

class UIButton;

// What an order shows on a panel: its title, text, reward and character.
struct SideQuestCard {
    // BuildCard sets this to the "Root" child, not to the object that carries the panel component,
    // so content and component can be switched apart.
    Engine::GameObject* _root = nullptr;
    Engine::Ui::Text* _title = nullptr;
    Engine::Ui::Text* _description = nullptr;
    Engine::Ui::Text* _rewardCoins = nullptr;
    Engine::Ui::Image* _characterIcon = nullptr;
};

class SideQuestAcceptancePanel final : public Engine::Component {
public:
    SideQuestCard _card;
    UIButton* _acceptButton = nullptr;
    UIButton* _rejectButton = nullptr;
    // The order matters: AddPopIn starts each element 0.05 s after the one before it.
    std::vector<Engine::Ui::RectTransform*> ShowElements;

    void InjectDependencies(Engine::Di::Container& container) override;
    // mainReward is the runner's plain reward, before the income modifiers that the HUD label
    // applies. Both callbacks end by closing the whole view.
    void Show(const Data::Configs::SideQuestData& data, int32_t mainReward, std::function<void()> onAccept,
              std::function<void()> onReject);
    void SetMainReward(int32_t coins);
    void Hide();
    void SetPanelEnable(bool enabled);

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void OnClose();
    void Unsubscribe();

    Inputs::InputHandler* _input = nullptr;
    Services::Economy::BoosterManager* _boosterManager = nullptr;
    Systems::Train::TrainStatsModifierSystem* _modifierSystem = nullptr;
    int32_t _mainReward = 0;
    std::function<void()> _onAccept;
    std::function<void()> _onReject;
    Engine::SubscriptionBag _shown;
};

class SideQuestExecutePanel final : public Engine::Component {
public:
    SideQuestCard _card;
    std::vector<Engine::Ui::RectTransform*> ShowElements;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Show(const Data::Configs::SideQuestData& data, int32_t reward);
    void SetMainReward(int32_t coins);
    void Hide();
    void SetPanelEnable(bool enabled);

private:
    Systems::Train::TrainStatsModifierSystem* _modifierSystem = nullptr;
};

class SideQuestPreparePanel final : public Engine::Component {
public:
    Engine::GameObject* _root = nullptr;
    Engine::Ui::Text* _description = nullptr;
    std::vector<Engine::Ui::RectTransform*> ShowElements;

    void Show();
    void Hide();
    void SetPanelEnable(bool enabled);
    // Takes finished text from GetTimerText, which is empty once the time left is zero or less.
    void UpdateTime(const std::string& text);
};

// The icon of an order's character.
std::string QuestCharacterIcon(Data::QuestChaaracterType character);

}  // namespace Game::Runtime::UI
