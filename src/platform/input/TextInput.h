#pragma once
// Typed text and editing keys for the focused text field. While a field is focused the window
// turns the platform's text input on (on phones that raises the on-screen keyboard) and queues
// what is typed; the field takes the queue each frame. Tests and scripts queue text directly.
#include <string>
#include <vector>

union SDL_Event;

namespace Engine {

enum class TextKey { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Paste, Cut };

struct TextInputEvent {
    std::string Text;  // UTF-8 typed text; empty for a key
    TextKey Key = TextKey::None;
    bool Shift = false;  // extends the selection with the caret keys
};

class TextInput {
public:
    // Starts or stops text input (and the on-screen keyboard where there is one).
    static void Begin();
    static void End();
    static bool IsActive();

    // Backends and tests: one event for the frame.
    static void Queue(TextInputEvent event);
    static void QueueText(std::string utf8) { Queue({std::move(utf8), TextKey::None, false}); }
    static void QueueKey(TextKey key, bool shift = false) { Queue({{}, key, shift}); }
    // The events so far, emptied.
    static std::vector<TextInputEvent> Take();

    // The window hands every SDL event here; text and key events are queued while active.
    static void HandleEvent(const SDL_Event& event);

    // Clipboard text (the platform's where there is one, else this run's own).
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace Engine
