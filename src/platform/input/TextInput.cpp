/*
 * Collects typed text and editing keys in one queue, and keeps a clipboard that works without a
 * window. HandleEvent turns SDL events into queued entries between Begin and End, and the field
 * empties the queue with Take. The calls share one TextState, and SDL's text input and clipboard
 * are used only when its video part is up.
 */
#include "platform/input/TextInput.h"

#include <SDL.h>

#include <utility>

namespace Engine {
namespace {
struct TextState {
    bool active = false;
    std::vector<TextInputEvent> queue;
    std::string clipboard;
};
TextState& S() {
    static TextState state;
    return state;
}
bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

void TextInput::Begin() {
    S().active = true;
    if (VideoUp()) SDL_StartTextInput();
}

void TextInput::End() {
    S().active = false;
    // Events not yet taken are dropped, so they cannot reach the next field that begins.
    S().queue.clear();
    if (VideoUp()) SDL_StopTextInput();
}

bool TextInput::IsActive() { return S().active; }

void TextInput::Queue(TextInputEvent event) {
    // A runaway source (a stuck key) cannot grow the queue without bound.
    if (S().queue.size() < 256) S().queue.push_back(std::move(event));
}

std::vector<TextInputEvent> TextInput::Take() { return std::exchange(S().queue, {}); }

void TextInput::HandleEvent(const SDL_Event& e) {
    if (!S().active) return;
    if (e.type == SDL_TEXTINPUT) {
        QueueText(e.text.text);
        return;
    }
    if (e.type != SDL_KEYDOWN) return;
    const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
    // The GUI key counts as Ctrl too, so Cmd+C copies on a Mac.
    const bool ctrl = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    TextKey key = TextKey::None;
    switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE: key = TextKey::Backspace; break;
        case SDLK_DELETE: key = TextKey::Delete; break;
        case SDLK_LEFT: key = TextKey::Left; break;
        case SDLK_RIGHT: key = TextKey::Right; break;
        case SDLK_HOME: key = TextKey::Home; break;
        case SDLK_END: key = TextKey::End; break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: key = TextKey::Enter; break;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: key = TextKey::Escape; break;
        // A plain letter arrives as SDL_TEXTINPUT, so the letter key itself matters only with
        // Ctrl.
        case SDLK_a: key = ctrl ? TextKey::SelectAll : TextKey::None; break;
        case SDLK_c: key = ctrl ? TextKey::Copy : TextKey::None; break;
        case SDLK_v: key = ctrl ? TextKey::Paste : TextKey::None; break;
        case SDLK_x: key = ctrl ? TextKey::Cut : TextKey::None; break;
        default: break;
    }
    if (key != TextKey::None) QueueKey(key, shift);
}

std::string TextInput::Clipboard() {
    if (VideoUp() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        // The text SDL returns belongs to the caller and is freed after the copy.
        SDL_free(text);
        return out;
    }
    // Reached without video, and also when the platform's clipboard holds no text.
    return S().clipboard;
}

void TextInput::SetClipboard(const std::string& text) {
    S().clipboard = text;
    if (VideoUp()) SDL_SetClipboardText(text.c_str());
}

}  // namespace Engine
