#pragma once
// The depot's one action button: its face follows the selected skin's state; the equipped skin
// shows the "selected" label instead.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "ui/buttons/UIButton.h"

#include <cstdint>
#include <vector>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::UI {

enum class SkinButtonState : int32_t { PurchaseIap = 0, PurchaseGems = 1, GetNoAdsPass = 2, Locked = 3, WatchAds = 4, Free = 5, Owned = 6, Equipped = 7 };

class SkinInteractButton : public Engine::Component {
public:
    struct StateView {
        SkinButtonState State;
        UIButton::ButtonStyle Style;
        bool Interactable = true;  // carried, not applied
    };

    UIButton* _button = nullptr;
    Engine::Ui::Text* _selectedText = nullptr;
    std::vector<StateView> _states;

    void SetState(SkinButtonState state);
    void SetText(const std::string& text);
    SkinButtonState CurrentState() const { return _state; }

    Engine::Event<> Clicked;

protected:
    void Awake() override;
    void OnDestroy() override { _press.Reset(); }

private:
    SkinButtonState _state = SkinButtonState::Locked;
    Engine::Subscription _press;
};

}  // namespace Game::Runtime::UI
