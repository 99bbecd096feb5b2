#pragma once
// Fills the "{0}" placeholders of a localised text. The texts are designer data: a broken one is
// shown as it stands, with one log line, rather than failing the view that shows it.
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <string>

namespace Game::Runtime::Gameplay::Stations {

template <class... Args>
std::string SafeFormat(const std::string& format, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("[SafeFormat] Bad format text '{}': {}", format, e.what());
        return format;
    }
}

}  // namespace Game::Runtime::Gameplay::Stations
