#pragma once
// The player's country from the device's region setting; Unknown when it cannot be told.
#include "frame/types/CountryCode.h"

#include <string_view>

namespace Game::Runtime::Gameplay::Leaderboard {

class PlayerCountryResolver final {
public:
    Data::CountryCode Resolve() const;
    bool TryResolve(Data::CountryCode& code) const;
    // A two-letter region code in any case; false for anything else.
    static bool TryParse(std::string_view region, Data::CountryCode& code);
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
