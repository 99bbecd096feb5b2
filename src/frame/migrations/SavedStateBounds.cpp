/*
 * Walks the saved state once and pulls stray numbers back into range in place. Apply names each
 * field and its limits, while a single Clamper compares, corrects, logs and counts. Where a saved
 * key leads to a configured map, that map gives tighter limits for the location, capacity and
 * wagon levels; otherwise the general ones apply. Optional sections that are absent stay absent. A
 * pending reward is the one record removed whole, since no clamped value would make it a reward
 * that was earned.
 */
#include "frame/migrations/SavedStateBounds.h"

#include "platform/core/Log.h"
#include "shared/locations/LocationCycleUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Game::Runtime::Services::SaveLoad::Migration {

using Data::Configs::LevelConfig;
using Data::Configs::MainConfig;

namespace {

constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// One instance serves one Apply call, and its count becomes that call's result.
class Clamper {
public:
    // Both bounds are inclusive, and a value already inside them costs neither a warning nor a
    // count. T is deduced from all three numbers, so the 64-bit fields name it explicitly: a plain
    // 0 would deduce int and fail to compile.
    template <class T>
    void Range(T& value, T low, T high, const std::string& field) {
        if (value >= low && value <= high) return;
        const T fixed = value < low ? low : high;
        Warn(field, fmt::format("{}", value), fmt::format("{}", fixed));
        value = fixed;
    }
    // NaN fails every comparison and would pass through std::clamp unchanged, so a value that is
    // not finite takes the fallback instead. For FuelAmount, -3 becomes 0, while NaN or infinity
    // becomes 1.
    void Float(float& value, float low, float high, float fallback, const std::string& field) {
        if (std::isfinite(value) && value >= low && value <= high) return;
        const float fixed = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
        Warn(field, fmt::format("{}", value), fmt::format("{}", fixed));
        value = fixed;
    }
    // Only reports and counts; the caller assigns the new text. The old text is cut to 40
    // characters so that a huge saved string does not fill the log.
    void Text(const std::string& field, const std::string& was, const std::string& now) {
        Warn(field, "\"" + was.substr(0, 40) + "\"", "\"" + now + "\"");
    }
    // A whole record the game could never have written: it goes, with one line that says why.
    void Drop(const std::string& field, const std::string& why) {
        ++_changed;
        Engine::Log::Warning("[SavedState] {0}: {1}; dropped", field, why);
    }
    int32_t Changed() const { return _changed; }

private:
    void Warn(const std::string& field, const std::string& was, const std::string& now) {
        ++_changed;
        Engine::Log::Warning("[SavedState] {0}: {1} is out of range; set to {2}", field, was, now);
    }
    int32_t _changed = 0;
};

// Later cycles share the configuration of their location, so "Desert_3" is looked up as "Desert".
// A key without an underscore is used whole. An unknown name gives null, and the callers then use
// their general limits.
const LevelConfig::MapCollections* MapOfKey(const MainConfig& config, const std::string& key) {
    const std::string name = key.substr(0, key.find('_'));
    for (const auto& map : config.Level.Maps)
        if (Engine::EnumName(map.LocationID) == name) return &map;
    return nullptr;
}

}  // namespace

// Replays the purchases one by one from level 1. With 3 wagons at most, head capacity 4, simple
// capacity 6, a start of 2 seats, steps of 2 and new wagons of 2 seats, the target is 6 + 4 * 2 =
// 14. The wagons grow as 2, 4, 4+2, 4+4, 4+4+2, 4+4+4, 4+4+6: six purchases, so the result is 7.
int32_t SavedStateBounds::FullCapacityLevel(const MainConfig& config, const LevelConfig::MapCollections& map) {
    const auto& wagon = map.Upgrade.Wagon;
    const int64_t maxWagons = std::max(map.Train.MaxWagonCount, 1);
    // Two wagons count at head capacity and the others at simple capacity. The sum is done in 64
    // bits so that large configured capacities do not overflow.
    const int64_t maxSeats =
        int64_t{wagon.MaxCapacitySimpleWagon} * (maxWagons - 2) + int64_t{wagon.MaxCapacityHeadWagon} * 2;
    std::vector<int64_t> wagons{config.BaseStats.StartCapacity};
    int64_t seats = wagons.back();
    int32_t level = 1;
    // Each pass raises the level, so MaxLevel also ends the loop for a configuration whose seats
    // grow too slowly to reach the target.
    while (seats < maxSeats && level < MaxLevel) {
        const int64_t full = wagons.size() < 3 ? wagon.MaxCapacityHeadWagon : wagon.MaxCapacitySimpleWagon;
        // Only the last wagon is ever filled, so it alone decides whether the next purchase is a
        // wagon. Once the wagon limit is reached, the seats keep going to the last one.
        if (static_cast<int64_t>(wagons.size()) < maxWagons && wagons.back() >= full) {
            wagons.push_back(config.BaseStats.NextWagonAddCapacity);
            seats += wagons.back();
        } else if (wagon.AddWagonCapacityValue > 0) {
            wagons.back() += wagon.AddWagonCapacityValue;
            seats += wagon.AddWagonCapacityValue;
        } else {
            break;  // nothing more to buy
        }
        ++level;
    }
    return level;
}

int32_t SavedStateBounds::Apply(const MainConfig& config, Data::GameStateData& state) {
    Clamper c;
    if (state.Locations) {
        for (auto& [key, location] : *state.Locations) {
            const std::string at = "Locations." + key;
            const auto* map = MapOfKey(config, key);
            // One level above the map's maximum marks a finished location and has to survive: with
            // a maximum of 8, a saved 9 stays and a 10 becomes 9.
            const int32_t maxLevel = map ? map->MaxLevel() + 1 : MaxLevel;
            c.Range(location.LocationLevel, 0, maxLevel, at + ".LocationLevel");
            c.Range(location.DeliveredPassengers, 0, MaxCount, at + ".DeliveredPassengers");
            c.Range(location.Stars, 0, MaxCount, at + ".Stars");
            c.Range<int64_t>(location.LastTime, 0, MaxTime, at + ".LastTime");
            if (!location.Stations) continue;
            for (auto& [name, station] : *location.Stations) {
                const std::string st = at + ".Stations." + name;
                c.Range(station.DeliveredPassengers, 0, MaxCount, st + ".DeliveredPassengers");
                c.Range(station.Progression.Level, 0, MaxLevel, st + ".Progression.Level");
                c.Range<int64_t>(station.Progression.StartTime, 0, MaxTime, st + ".Progression.StartTime");
            }
        }
    }
    if (state.TrainStats) {
        for (auto& [key, train] : *state.TrainStats) {
            const std::string at = "TrainStats." + key;
            const auto* map = MapOfKey(config, key);
            // The upper bound is the limit of the type itself, so in practice only a negative
            // balance is corrected.
            c.Range(train.Currency, 0, Int32Max, at + ".Currency");
            c.Range(train.CurrentPassengersCount, 0, MaxCount, at + ".CurrentPassengersCount");
            c.Float(train.FuelAmount, 0.0f, MaxNitro, 1.0f, at + ".FuelAmount");
            // The upgrade levels start at 1, so a saved 0 is raised, unlike the station and wagon
            // levels, which may be 0.
            c.Range(train.SpeedLevel, 1, MaxLevel, at + ".SpeedLevel");
            c.Range(train.IncomeLevel, 1, MaxLevel, at + ".IncomeLevel");
            // FullCapacityLevel starts counting at 1, so the upper bound can't fall below the
            // lower one.
            c.Range(train.CapacityLevel, 1, map ? FullCapacityLevel(config, *map) : MaxLevel, at + ".CapacityLevel");
            // A negative configured wagon count is treated as 0; otherwise the upper bound would
            // lie below the lower one and the result would depend on which side was tested first.
            c.Range(train.WagonLevel, 0, map ? std::max(map->Train.MaxWagonCount, 0) : MaxLevel, at + ".WagonLevel");
            c.Range(train.FuelLevel, 1, MaxLevel, at + ".FuelLevel");
            c.Range(train.LocationBranchIndex, 0, MaxLevel, at + ".LocationBranchIndex");
            c.Range(train.LocationSplineIndex, 0, MaxLevel, at + ".LocationSplineIndex");
            c.Float(train.LocationSplineProgress, 0.0f, 1.0f, 0.0f, at + ".LocationSplineProgress");
            for (auto& [type, amount] : train.Resources)
                c.Range(amount, 0, Int32Max, at + ".Resources." + Engine::EnumName(type));
        }
    }
    if (state.CurrentLocation) {
        // "Desert_99999": a cycle no player reaches, which would make every walk of the chain take
        // millions of steps. It comes down to the last cycle the game knows.
        auto& key = *state.CurrentLocation;
        // `key` refers to the saved string, so the assignment below changes the save directly. A
        // name without a separator is a first cycle and needs no check.
        const size_t separator = key.find(Game::Runtime::LocationCycleUtility::LoopSeparator);
        if (separator != std::string::npos) {
            const std::string digits = key.substr(separator + 1);
            const bool allDigits =
                !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '9'; });
            constexpr int32_t maxCycle = Game::Runtime::LocationCycleUtility::MaxCycle;
            // The length is tested first because std::stol throws on a number that does not fit,
            // while nine digits fit even a 32-bit long. "Desert_99999999999" is therefore replaced
            // without being parsed. A suffix that is not all digits is left as it is.
            if (allDigits && (digits.size() > 9 || std::stol(digits) > maxCycle)) {
                const std::string fixed = key.substr(0, separator + 1) + std::to_string(maxCycle);
                c.Text("CurrentLocation", key, fixed);
                key = fixed;
            }
        }
    }
    c.Range(state.Gems, 0, Int32Max, "Gems");
    c.Float(state.Nitro, 0.0f, MaxNitro, 10.0f, "Nitro");
    if (state.Boosters) {
        for (size_t i = 0; i < state.Boosters->size(); ++i)
            c.Range<int64_t>((*state.Boosters)[i].BoosterEndTime, 0, MaxTime, fmt::format("Boosters[{}].BoosterEndTime", i));
    }
    if (state.Offers) {
        for (auto& [type, offer] : *state.Offers)
            c.Range<int64_t>(offer.StartTime, 0, MaxTime, "Offers." + Engine::EnumName(type) + ".StartTime");
    }
    if (state.DailyGems) {
        c.Range(state.DailyGems->AdsClaimed, 0, MaxHeld, "DailyGems.AdsClaimed");
        c.Range<int64_t>(state.DailyGems->FreeClaimTime, 0, MaxTime, "DailyGems.FreeClaimTime");
    }
    if (state.SkinAdsWatched) {
        for (auto& [skin, count] : *state.SkinAdsWatched) c.Range(count, 0, MaxHeld, "SkinAdsWatched." + skin);
    }
    if (state.TimeWarp && state.TimeWarp->Warps) {
        for (auto& [minutes, count] : *state.TimeWarp->Warps)
            c.Range(count, 0, MaxHeld, fmt::format("TimeWarp.Warps.{}", minutes));
    }
    if (state.LeaderboardEventData) {
        c.Range(state.LeaderboardEventData->Score, 0, MaxCount, "LeaderboardEventData.Score");
        c.Range(state.LeaderboardEventData->MilestonesClaimed, 0, MaxHeld, "LeaderboardEventData.MilestonesClaimed");
        c.Range<int64_t>(state.LeaderboardEventData->StartTime, 0, MaxTime, "LeaderboardEventData.StartTime");
        if (auto& booster = state.LeaderboardEventData->Booster) {
            c.Range<int64_t>(booster->ScoreBoosterEndTime, 0, MaxTime, "LeaderboardEventData.Booster.ScoreBoosterEndTime");
            c.Range<int64_t>(booster->ScoreBoosterLastClaimTime, 0, MaxTime,
                             "LeaderboardEventData.Booster.ScoreBoosterLastClaimTime");
        }
        auto& pending = state.LeaderboardEventData->PendingReward;
        if (pending) {
            // A reward is paid for an event the game runs and a place its standings can give
            // (the player among the event's bots), never for whatever a document says.
            const std::string id = pending->EventId.value_or(std::string{});
            const Data::Configs::LeaderboardEventConfig* event = nullptr;
            for (const auto& candidate : config.LeaderboardEventCycleConfig._events)
                if (Engine::EnumName(candidate.EventId) == id) event = &candidate;
            // The player takes one place besides the bots: 49 bots give places 1 to 50. The 0 for
            // an unknown event is not compared with anything, as that case is dropped first.
            const auto places = event ? static_cast<int32_t>(event->BotsConfig.Bots.size()) + 1 : 0;
            if (!event) {
                c.Drop("LeaderboardEventData.PendingReward", fmt::format("the event \"{}\" is not one the game runs", id));
                pending.reset();
            } else if (pending->Place < 1 || pending->Place > places) {
                // Drop only logs and counts, so the reset is a separate step. It comes second
                // because the message still reads the place from the reward.
                c.Drop("LeaderboardEventData.PendingReward",
                       fmt::format("place {} is not one of the {} places of {}", pending->Place, places, id));
                pending.reset();
            } else {
                // Only a reward that stays has its numbers bounded, which needs the event's own
                // milestone list.
                c.Range(pending->Score, 0, MaxCount, "LeaderboardEventData.PendingReward.Score");
                c.Range(pending->MilestonesClaimed, 0, static_cast<int32_t>(event->Milestones.size()) + 1,
                        "LeaderboardEventData.PendingReward.MilestonesClaimed");
            }
        }
    }
    return c.Changed();
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
