/*
 * Turns a snapshot into amounts of coins and resources. The length, speed and boarding time give
 * the duration of one train cycle; each station's passengers per cycle are then scaled to the
 * requested time. Coins stay the first entry of the result, even at 0, and resources follow,
 * merged by type.
 */
#include "economy/timewarp/TimeWarpYieldModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Runtime::Services::Economy {

namespace {
// Halves to even, kept inside the wallet's range.
int32_t RoundEven(float value) {
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    const float rounded = std::nearbyint(value);
    // 2147483520 is the largest float below 2^31, so whatever reaches the cast fits an int32.
    return rounded >= 2147483520.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(rounded);
}

void AddTo(int32_t& total, int32_t amount) {
    // Only the upper end needs a limit, because totals start at 0 and the amounts added are never
    // negative.
    total = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(total) + amount, std::numeric_limits<int32_t>::max()));
}
}  // namespace

std::vector<Data::Configs::ResourceCost> TimeWarpYieldModel::Calculate(const TimeWarpContext& context,
                                                                       float seconds) const {
    using Data::Configs::ResourceCost;
    std::vector<ResourceCost> result{ResourceCost(Data::ResourceType::Coin, 0)};
    // Without an open station there is no stop to board at: nothing is earned.
    if (context.Stations.empty()) return result;

    float boardingSum = 0.0f;
    for (const auto& station : context.Stations) boardingSum += station.BoardingTimePerPassenger;
    const auto capacity = static_cast<float>(context.Train.Capacity);
    // The mean boarding time per passenger is charged for one full train per cycle, however many
    // stations there are. At 0.4 s and 20 seats that is 8 s; 100 of track at speed 5 adds 20 s, so
    // a cycle takes 28 s.
    const float boardingTime = boardingSum / static_cast<float>(context.Stations.size()) * capacity;
    const float cycleTime = context.TrackLength / context.Train.Speed + boardingTime;
    // A train that cannot move or seat anyone (no speed, no seats, no rails) earns nothing.
    if (!std::isfinite(cycleTime) || cycleTime <= 0.0f) return result;

    auto stations = context.Stations;
    std::stable_sort(stations.begin(), stations.end(),
                     [](const StationSnapshot& a, const StationSnapshot& b) { return a.OrderIndex < b.OrderIndex; });
    for (const auto& station : stations) {
        // An interval of 0 or less puts no limit on spawning: infinity drops out of the minimum,
        // and the station's maximum or the seats decide.
        const float spawned = station.SpawnInterval > 0.0f ? cycleTime / station.SpawnInterval
                                                           : std::numeric_limits<float>::infinity();
        const float boarded = std::min({spawned, static_cast<float>(station.MaxSpawn), capacity});
        if (!(boarded > 0.0f)) continue;
        // For 180 s, a 28 s cycle and 10 boarded: 180 / 28 * 10 * 0.7 = 45 passengers. A ticket
        // price of 2 and a multiplier of 1.5 make that 135 coins. Passengers stay fractional; only
        // the final amounts are rounded.
        const float passengers = seconds / cycleTime * boarded * TimeWarpSpawnDampening;
        const float coins = static_cast<float>(station.TicketPrice) * passengers * context.Train.IncomeMultiplier;
        AddTo(result.front().Amount, RoundEven(coins));
        if (station.ResourcePerPassenger <= 0) continue;
        const int32_t amount = RoundEven(static_cast<float>(station.ResourcePerPassenger) * passengers);
        if (amount <= 0) continue;
        // The coin entry is searched too, so a station that produces coins adds to it instead of
        // making a second one.
        auto same = std::find_if(result.begin(), result.end(),
                                 [&](const ResourceCost& cost) { return cost.Type == station.Resource; });
        if (same != result.end())
            AddTo(same->Amount, amount);
        else
            result.emplace_back(station.Resource, amount);
    }
    return result;
}

}  // namespace Game::Runtime::Services::Economy
