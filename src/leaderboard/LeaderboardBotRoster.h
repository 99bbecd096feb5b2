#pragma once
// The names and countries of the current event's bots, rebuilt from the event's start time so
// that one event shows the same bots on every run. A quarter of them get generic "Player N"
// names. No two bots of an event share a name, however short the names asset is.
#include "frame/types/CountryCode.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class LeaderboardEventService;
class PlayerCountryResolver;

class LeaderboardBotRoster final {
public:
    static constexpr float PlaceholderShare = 0.25f;
    static constexpr int32_t PlaceholderMax = 1000000;
    static const std::vector<Data::CountryCode>& AllCountries();

    LeaderboardBotRoster(LeaderboardEventService& service, PlayerCountryResolver& countryResolver);

    void Ensure(int32_t count);
    // Entries of the last Ensure; an index outside it reads as an empty name and Unknown.
    const std::string& NameOf(int32_t index) const;
    Data::CountryCode CountryOf(int32_t index) const;

    // count distinct elements of the pool in a seeded random order; count <= pool size.
    template <class T>
    static std::vector<T> Pick(const std::vector<T>& pool, int32_t count, int32_t seed);
    // The pool of `count` distinct names: the asset's names without repeats, eked out with
    // numbered copies when it is too short (one warning).
    static std::vector<std::string> NamePool(const std::vector<std::string>& names, int32_t count);

    Data::CountryCode PlayerCountry = Data::CountryCode::Unknown;

private:
    void ApplyPlaceholderNames(int32_t count, int32_t seed);

    LeaderboardEventService& _service;
    std::vector<std::string> _names;
    std::vector<Data::CountryCode> _countries;
    int32_t _seed = std::numeric_limits<int32_t>::min();
    bool _built = false;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard

#include "leaderboard/SubtractiveRandom.h"

#include <numeric>

namespace Game::Runtime::Gameplay::Leaderboard {

template <class T>
std::vector<T> LeaderboardBotRoster::Pick(const std::vector<T>& pool, int32_t count, int32_t seed) {
    const int32_t n = static_cast<int32_t>(pool.size());
    count = std::max(0, std::min(count, n));
    std::vector<int32_t> indices(static_cast<size_t>(n));
    std::iota(indices.begin(), indices.end(), 0);
    SubtractiveRandom random(seed);
    std::vector<T> result;
    result.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t j = random.Next(i, n);
        std::swap(indices[static_cast<size_t>(i)], indices[static_cast<size_t>(j)]);
        result.push_back(pool[static_cast<size_t>(indices[static_cast<size_t>(i)])]);
    }
    return result;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
