/*
 * Turns SDL events and simulated calls into static pause, focus and quit flags, and answers locale
 * and web-page requests. Pause and focus changes go through setters that raise an event only when
 * the flag really flips, so HandleEvent can pass on repeated notifications. The locale queries
 * prefer the override strings kept here over SDL's answer, and OpenURL prefers the replaceable
 * opener over SDL once the address has passed IsWebUrl. None of this state is locked, so calls
 * must not overlap from several threads.
 */
#include "platform/app/Application.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <cctype>

namespace Engine {
namespace {
std::string g_languageOverride;
std::string g_regionOverride;
std::function<bool(const std::string&)> g_urlOpener;

bool IsAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

// SDL can report one trip to the background twice (WILLENTER, then DIDENTER); the early return
// folds the pair into one OnPause. The flag is stored before the event is raised, so a listener
// reading IsPaused already sees the new value.
void Application::SetPaused(bool paused) {
    if (s_paused == paused) return;
    s_paused = paused;
    OnPause.Invoke(paused);
}

void Application::SetFocused(bool focused) {
    if (s_focused == focused) return;
    s_focused = focused;
    OnFocus.Invoke(focused);
}

// Writes the fields directly instead of calling the setters, so no OnPause or OnFocus is raised
// here and existing subscribers stay attached.
void Application::Reset() {
    s_paused = false;
    s_focused = true;
    s_quitRequested = false;
    g_languageOverride.clear();
    g_regionOverride.clear();
    g_urlOpener = nullptr;
}

std::string Application::LanguageFromLocale(std::string_view locale) {
    // The language is the leading run of letters ("pt" of "pt-BR", "de" of "de_DE.UTF-8").
    size_t n = 0;
    while (n < locale.size() && IsAsciiAlpha(locale[n])) ++n;
    // Only an exact two-letter run counts: "fil-PH" gives 3 and the "C" locale gives 1, so both
    // end up as "en".
    if (n != 2) return "en";
    std::string code{locale.substr(0, 2)};
    for (auto& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

void Application::OverrideSystemLanguage(std::string code) { g_languageOverride = std::move(code); }

std::string Application::SystemLanguage() {
    if (!g_languageOverride.empty()) return LanguageFromLocale(g_languageOverride);
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "en";
    // SDL ends its list with an entry whose language is null, so an empty list is caught here too.
    // The text is copied into a string before SDL_free releases the list it points into.
    std::string code = locales[0].language ? LanguageFromLocale(locales[0].language) : "en";
    SDL_free(locales);
    return code;
}

std::string Application::SystemRegion() {
    if (!g_regionOverride.empty()) return g_regionOverride;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string region = locales[0].country ? locales[0].country : "";
    SDL_free(locales);
    for (auto& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

void Application::OverrideSystemRegion(std::string code) { g_regionOverride = std::move(code); }

bool Application::IsWebUrl(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    size_t hostStart = 0;
    if (startsWith("https://")) hostStart = 8;
    else if (startsWith("http://")) hostStart = 7;
    else return false;
    if (hostStart >= url.size() || url[hostStart] == '/') return false;
    // Whitespace and control characters never belong in a URL and could split an argument.
    for (char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20
        // limit; the cast keeps UTF-8 text acceptable.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { g_urlOpener = std::move(opener); }

bool Application::OpenURL(const std::string& url) {
    if (!IsWebUrl(url)) {
        const auto colon = url.find(':');
        // Just the scheme is logged, not the whole address: "mailto:x" logs "mailto", while a
        // missing colon or one beyond index 16 logs "none".
        const std::string scheme = colon == std::string::npos || colon > 16 ? std::string("none") : url.substr(0, colon);
        Log::Warning("[Application] OpenURL refused: only http and https pages open (scheme '{}')", scheme);
        return false;
    }
    if (g_urlOpener) return g_urlOpener(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[Application] OpenURL failed: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Application::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            s_quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // On the desktop a minimised window is the background.
                case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
                // Also arrives when a maximised window returns to normal size; the game is not
                // paused then, so SetPaused does nothing.
                case SDL_WINDOWEVENT_RESTORED: SetPaused(false); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
                default: break;
            }
            break;
        default:
            break;
    }
}

}  // namespace Engine
