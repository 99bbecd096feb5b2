/*
 * Draws a name and a country for each bot from seeds derived from the event's start time, so equal
 * inputs give equal bots. Ensure does the work: it widens the name pool if needed, picks names and
 * countries, then replaces some names with placeholders. NameOf and CountryOf only read the
 * result, so Ensure has to run first. The names, countries and placeholders use three neighbouring
 * seeds, which keeps their draws separate.
 */
#include "leaderboard/LeaderboardBotRoster.h"

#include "leaderboard/BotNames.h"
#include "leaderboard/LeaderboardEventService.h"
#include "leaderboard/PlayerCountryResolver.h"
#include "platform/core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <unordered_set>

namespace Game::Runtime::Gameplay::Leaderboard {

using Data::CountryCode;

const std::vector<CountryCode>& LeaderboardBotRoster::AllCountries() {
    static const std::vector<CountryCode> all = [] {
        std::vector<CountryCode> values;
        for (const auto& entry : Engine::EnumValues<CountryCode>()) values.push_back(entry.Value);
        return values;
    }();
    return all;
}

// The player's country is resolved once here and does not depend on the event or on Ensure.
LeaderboardBotRoster::LeaderboardBotRoster(LeaderboardEventService& service, PlayerCountryResolver& countryResolver)
    : PlayerCountry(countryResolver.Resolve()), _service(service) {}

std::vector<std::string> LeaderboardBotRoster::NamePool(const std::vector<std::string>& names, int32_t count) {
    std::vector<std::string> pool;
    std::unordered_set<std::string> seen;
    // insert reports false for a repeat, so the first occurrence stays and the order is kept.
    for (const auto& name : names)
        if (!name.empty() && seen.insert(name).second) pool.push_back(name);
    // The numbering loop below builds on existing names and would never end with an empty pool.
    if (pool.empty()) {
        pool.push_back("Player");
        seen.insert("Player");
    }
    if (static_cast<int32_t>(pool.size()) >= count) return pool;

    Engine::Log::Warning("[LeaderboardBotRoster] {} bot names for {} bots; numbered names fill the rest", pool.size(),
                         count);
    // Fixed before the pool grows, so that numbered names are not numbered again.
    const size_t base = pool.size();
    // Ann and Bob for five bots become Ann, Bob, Ann 2, Bob 2, Ann 3. A numbered name that is
    // already in the list is skipped and the loop moves on.
    for (int32_t number = 2; static_cast<int32_t>(pool.size()) < count; ++number)
        for (size_t i = 0; i < base && static_cast<int32_t>(pool.size()) < count; ++i) {
            std::string numbered = fmt::format("{} {}", pool[i], number);
            if (seen.insert(numbered).second) pool.push_back(std::move(numbered));
        }
    return pool;
}

void LeaderboardBotRoster::Ensure(int32_t count) {
    count = std::max(0, count);
    // The roster is drawn from the event's start: its low 32 bits seed the draw (any start, also past 2038).
    const int32_t startTime = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(_service.StartTime())));
    // The same start and count keep the present roster, which makes repeated calls cheap. _built
    // tells the first call apart from a start time that happens to equal the initial seed.
    if (_built && _seed == startTime && static_cast<int32_t>(_names.size()) == count) return;
    _built = true;
    _seed = startTime;
    _names = Pick(NamePool(BotNames::All(), count), count, _seed);

    // More bots than countries share flags: the draw goes round the shuffled list again.
    const auto& countries = AllCountries();
    const auto shuffled = Pick(countries, static_cast<int32_t>(countries.size()), _seed + 1);
    // Same pool and seed as the full shuffle, so this is its beginning. With 3 countries and 5
    // bots, all 3 are used and bots 3 and 4 repeat the countries of bots 0 and 1.
    const auto direct = Pick(countries, count, _seed + 1);
    _countries = direct;
    for (int32_t i = static_cast<int32_t>(direct.size()); i < count; ++i)
        _countries.push_back(shuffled[static_cast<size_t>(i) % shuffled.size()]);

    ApplyPlaceholderNames(count, _seed + 2);
}

void LeaderboardBotRoster::ApplyPlaceholderNames(int32_t count, int32_t seed) {
    // In the default rounding mode halves go to the even number: 10 bots give 2.5 and so 2
    // placeholders, 6 bots give 1.5 and also 2.
    const auto k = static_cast<int32_t>(std::nearbyint(static_cast<float>(count) * PlaceholderShare));
    if (k <= 0) return;
    SubtractiveRandom random(seed);
    std::vector<int32_t> indices(static_cast<size_t>(count));
    std::iota(indices.begin(), indices.end(), 0);
    // A partial shuffle: after k swaps the first k indices are distinct random bots, so no bot is
    // renamed twice.
    for (int32_t i = 0; i < k; ++i) {
        const int32_t j = random.Next(i, count);
        std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
    }
    // Names from the pool can themselves look like "Player 2", so placeholders are checked against
    // the whole table.
    std::unordered_set<std::string> taken(_names.begin(), _names.end());
    for (int32_t i = 0; i < k; ++i) {
        auto& name = _names[static_cast<size_t>(indices[static_cast<size_t>(i)])];
        std::string placeholder;
        // A placeholder never doubles a name already in the table; the redraw stays seeded.
        do {
            placeholder = fmt::format("Player {}", random.Next(1, PlaceholderMax + 1));
        } while (taken.count(placeholder));
        // The replaced name leaves the table and may be drawn by a later placeholder. Both set
        // updates come before the move, which empties the local string.
        taken.erase(name);
        taken.insert(placeholder);
        name = std::move(placeholder);
    }
}

// The static empty string keeps the returned reference valid for a bad index. A reference to a
// real name does not outlive the next rebuild by Ensure.
const std::string& LeaderboardBotRoster::NameOf(int32_t index) const {
    static const std::string none;
    return index >= 0 && index < static_cast<int32_t>(_names.size()) ? _names[static_cast<size_t>(index)] : none;
}

CountryCode LeaderboardBotRoster::CountryOf(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(_countries.size()) ? _countries[static_cast<size_t>(index)]
                                                                         : CountryCode::Unknown;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
