#pragma once
// The player's name in the event's table: a one-line field of at most ten characters and a
// confirm button that is green only while the typed name passes the name rules.
#include "ui/windows/BaseUIWindow.h"

#include <string>

namespace Engine::Ui {
class InputField;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Leaderboard {
class PlayerNameSystem;
}

namespace Game::Runtime::UI {

class UIButton;

class ChangeNameWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/ChangeNameWindow";
    static constexpr int CharacterLimit = 10;
    static void BuildTemplate(Engine::GameObject& root);

    void PostInit();
    void Confirm();

    Engine::Ui::InputField* Input() const { return _input; }
    UIButton* ConfirmButton() const { return _confirmButton; }

protected:
    void OnInit() override;
    void OnDestroyed() override;

private:
    void Refresh(const std::string& text);

    Engine::Ui::InputField* _input = nullptr;
    UIButton* _confirmButton = nullptr;
    Engine::Ui::Text* _title = nullptr;
    Gameplay::Leaderboard::PlayerNameSystem* _nameSystem = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::UI
