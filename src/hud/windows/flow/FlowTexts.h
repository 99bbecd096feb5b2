#pragma once
// Fills the "{0}" of a text from the table; a text whose placeholders are broken shows as it
// stands, with one warning naming the window.
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Game::Runtime::UI::FlowTexts {

template <class... Args>
std::string Format(std::string_view window, const std::string& text, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("[{}] Bad format text '{}': {}", window, text, e.what());
        return text;
    }
}

}  // namespace Game::Runtime::UI::FlowTexts
