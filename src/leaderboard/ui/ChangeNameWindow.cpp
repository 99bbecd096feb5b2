/*
 * Builds and drives the window where the player edits a name. BuildTemplate creates the widgets
 * and leaves pointers to them in the component; OnInit looks up the name system, sets the
 * localized texts and subscribes to the button and the field. PostInit then loads the stored name,
 * so it has to come after OnInit. An edit runs Refresh, which turns the validator's verdict into
 * the button's state, while the button and Enter both end in Confirm, which stores the name and
 * closes.
 */
#include "leaderboard/ui/ChangeNameWindow.h"

#include "leaderboard/PlayerNameSystem.h"
#include "leaderboard/PlayerNameValidator.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

namespace Game::Runtime::UI {

namespace Leaderboard = Gameplay::Leaderboard;

void ChangeNameWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {860.0f, 620.0f});
    auto& window = root.AddComponent<ChangeNameWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._title = frame.Title;

    auto& field = UiLook::Rect("NameField", *frame.Body, {0.5f, 1.0f}, {680.0f, 130.0f}, {0.0f, -100.0f});
    UiLook::AddPanel(field, UiLook::PanelInset);
    auto& text = UiLook::AddLabel(field, "Text", "", UiLook::TextWindowTitle, {620.0f, 110.0f});
    text.Color = {0.29f, 0.23f, 0.16f, 1.0f};
    text.OutlineWidth = 0.0f;
    text.ShadowColor = glm::vec4(0.0f);
    auto& placeholder = UiLook::AddLabel(field, "Placeholder", "", UiLook::TextWindowTitle, {620.0f, 110.0f});
    placeholder.Color = {0.29f, 0.23f, 0.16f, 0.35f};
    placeholder.OutlineWidth = 0.0f;
    auto& input = field.gameObject().AddComponent<Engine::Ui::InputField>();
    input.TextComponent = &text;
    input.Placeholder = &placeholder;
    input.CharacterLimit = CharacterLimit;
    window._input = &input;

    ButtonSpec confirm;
    confirm.Style = UIButton::ButtonStyle::Green;
    confirm.Size = {380.0f, 130.0f};
    confirm.Anchor = {0.5f, 0.0f};
    confirm.Position = {0.0f, 30.0f};
    // Only a first caption: OnInit replaces it with the localized one.
    confirm.Text = "OK";
    window._confirmButton = &ButtonBuilder::Create(*frame.Body, "ConfirmButton", confirm);
}

void ChangeNameWindow::OnInit() {
    // The result may be null: PostInit then starts from an empty name, and Confirm skips the store
    // but still closes.
    _nameSystem = _diContainer ? _diContainer->TryResolve<Leaderboard::PlayerNameSystem>() : nullptr;
    if (_title) _title->SetText(::LocKeys::ChangeName());
    if (_confirmButton) {
        _confirmButton->SetText(::LocKeys::Ok());
        _subscriptions += _confirmButton->PressButtonEvent.Subscribe([this] { Confirm(); });
    }
    if (_input) {
        _input->CharacterLimit = CharacterLimit;
        _subscriptions += _input->OnValueChanged.Subscribe([this](const std::string& text) { Refresh(text); });
        _subscriptions += _input->OnSubmit.Subscribe([this](const std::string&) { Confirm(); });
    }
}

// The handlers capture this, so they must not outlive the window.
void ChangeNameWindow::OnDestroyed() { _subscriptions.Clear(); }

void ChangeNameWindow::PostInit() {
    const std::string name = _nameSystem ? _nameSystem->Name() : std::string{};
    // The stored name as it stands (a placeholder may be longer than the field allows); the
    // button follows its rules until the first edit.
    if (_input) _input->SetTextWithoutNotify(name);
    // Called directly, even without a field, so that the button has its state before the first
    // edit.
    Refresh(name);
}

void ChangeNameWindow::Refresh(const std::string& text) {
    const bool valid = Leaderboard::PlayerNameValidator::Validate(text).IsValid;
    if (!_confirmButton) return;
    _confirmButton->SetInteractable(valid);
    _confirmButton->SetStyle(valid ? UIButton::ButtonStyle::Green : UIButton::ButtonStyle::Gray);
}

void ChangeNameWindow::Confirm() {
    // The button shows the verdict on what the player sees; Enter obeys it too.
    if (!_input || (_confirmButton && !_confirmButton->IsInteractable())) return;
    // The button's state dates from the last Refresh, and there may be no button at all, so the
    // current text is validated once more. What gets stored is the validator's Sanitized form, not
    // the raw text.
    const auto result = Leaderboard::PlayerNameValidator::Validate(_input->GetText());
    if (!result.IsValid) return;
    if (_nameSystem) _nameSystem->SetName(result.Sanitized);
    Close(true);
}

}  // namespace Game::Runtime::UI
