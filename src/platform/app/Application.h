#pragma once
// The application as the operating system sees it: going to the background and back, focus,
// a quit request, the system language and opening web pages. The window backend feeds it from
// SDL's events; tests and headless runs simulate them.
#include "platform/core/Event.h"

#include <functional>
#include <string>
#include <string_view>

union SDL_Event;

namespace Engine {

class Application {
public:
    static inline Event<bool> OnPause;  // true: gone to the background
    static inline Event<bool> OnFocus;  // true: has the focus

    static bool IsPaused() { return s_paused; }
    static bool IsFocused() { return s_focused; }
    static void SimulatePause(bool paused) { SetPaused(paused); }
    static void SimulateFocus(bool focused) { SetFocused(focused); }

    static bool QuitRequested() { return s_quitRequested; }
    static void RequestQuit() { s_quitRequested = true; }

    // Two-letter lower-case code of the player's first preferred language; "en" when unknown.
    static std::string SystemLanguage();
    static void OverrideSystemLanguage(std::string code);  // empty: back to the system's
    // "de_DE.UTF-8", "pt-BR", "fr" -> two-letter code; "en" for anything else.
    static std::string LanguageFromLocale(std::string_view locale);
    // Two-letter upper-case region of the player's first preferred locale ("DE" of de_DE); empty
    // when the system names none.
    static std::string SystemRegion();
    static void OverrideSystemRegion(std::string code);  // empty: back to the system's

    // Opens an http or https page in the browser; anything else is refused with a log line.
    static bool OpenURL(const std::string& url);
    static bool IsWebUrl(std::string_view url);
    // Replaces the browser (tests, headless runs); null restores it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // Window backend: pause, focus and quit from an SDL event.
    static void HandleEvent(const SDL_Event& event);
    static void Reset();  // test teardown: foreground, focused, no quit

private:
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);

    static inline bool s_paused = false;
    static inline bool s_focused = true;
    static inline bool s_quitRequested = false;
};

}  // namespace Engine
