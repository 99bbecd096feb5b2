/*
 * Reads the system region, checks that it is two letters, upper-cases it and looks it up among the
 * CountryCode names. Each failure along the way ends as Unknown and false, so callers need no
 * handling of their own for a std::exception.
 */
#include "leaderboard/PlayerCountryResolver.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"

#include <cctype>
#include <string>

namespace Game::Runtime::Gameplay::Leaderboard {

using Data::CountryCode;

bool PlayerCountryResolver::TryParse(std::string_view region, CountryCode& code) {
    code = CountryCode::Unknown;
    if (region.size() != 2) return false;
    std::string upper;
    for (char c : region) {
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the casts.
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const auto parsed = Engine::ParseEnum<CountryCode>(upper);
    // A region that parses to Unknown itself is refused too, so true means a real country.
    if (!parsed || *parsed == CountryCode::Unknown) return false;
    code = *parsed;
    return true;
}

bool PlayerCountryResolver::TryResolve(CountryCode& code) const {
    try {
        const std::string region = Engine::Application::SystemRegion();
        Engine::Log::Info("[PlayerCountryResolver] region {}", region);
        return TryParse(region, code);
    } catch (const std::exception&) {
        code = CountryCode::Unknown;
        return false;
    }
}

CountryCode PlayerCountryResolver::Resolve() const {
    CountryCode code = CountryCode::Unknown;
    return TryResolve(code) ? code : CountryCode::Unknown;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
