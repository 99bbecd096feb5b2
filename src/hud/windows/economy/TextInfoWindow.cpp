/*
 * Builds a window around one bold message, which callers set with Init and can read back with
 * Message.
 */
#include "hud/windows/economy/TextInfoWindow.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

namespace Game::Runtime::UI {

// The title's parent is the ribbon, so switching it off hides both.
void TextInfoWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {860.0f, 520.0f});
    // A message needs no title: the ribbon goes.
    if (frame.Title && frame.Title->gameObject().transform().Parent())
        frame.Title->gameObject().transform().Parent()->gameObject().SetActive(false);
    auto& window = root.AddComponent<TextInfoWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    auto& message = UiLook::AddLabel(*frame.Body, "Message", "", UiLook::TextWindowBody, {760.0f, 300.0f},
                                     {0.0f, 0.0f});
    message.Settings.Bold = true;
    window._messageText = &message;
}

// Can be called again to replace the text; without a label it does nothing.
void TextInfoWindow::Init(const std::string& message) {
    if (_messageText) _messageText->SetText(message);
}

// Returns what the label holds now, or an empty string if there is no label.
std::string TextInfoWindow::Message() const { return _messageText ? _messageText->GetText() : std::string(); }

}  // namespace Game::Runtime::UI
