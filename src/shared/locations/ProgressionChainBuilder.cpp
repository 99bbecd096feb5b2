/*
 * Computes which location instance follows another and which instances a map screen lists. Keys go
 * through TryEntry, which turns text into a slot and cycle and drops what is not configured;
 * OrderedEntries applies it to the played keys, and NextAfter searches for the successor. The two
 * list builders start from the last played entry, the front, and add the successor to what they
 * show. No state changes between calls, but the map count is taken from the resolver at
 * construction and the resolver must outlive the builder.
 */
#include "shared/locations/ProgressionChainBuilder.h"

#include "shared/locations/LocationCycleUtility.h"

#include <algorithm>
#include <unordered_set>

namespace Game::Runtime::Gameplay::Locations {

ProgressionChainBuilder::ProgressionChainBuilder(LocationSlotResolver& resolver)
    : _resolver(resolver), _n(resolver.Count()) {}

std::string ProgressionChainBuilder::KeyOf(int32_t slot, int32_t cycle) const {
    return LocationCycleUtility::BuildKeyFor(_resolver.GetId(slot), cycle);
}

int32_t ProgressionChainBuilder::CycleOf(std::string_view key) {
    Data::LocationID id{};
    int32_t cycle = 0;
    return LocationCycleUtility::TryParse(key, id, cycle) ? cycle : 0;
}

std::optional<ChainEntry> ProgressionChainBuilder::TryEntry(std::string_view key) const {
    Data::LocationID id{};
    int32_t cycle = 0;
    if (!LocationCycleUtility::TryParse(key, id, cycle)) return std::nullopt;
    const int32_t slot = _resolver.GetSlot(id);
    if (slot < 0) return std::nullopt;
    // Abs numbers instances along the whole chain: with 11 maps, slot 2 in cycle 1 is 2 + 1 x 11 =
    // 13. The key is rebuilt rather than copied, so "green_0" is stored as "Green" and duplicates
    // can be found by comparing keys.
    return ChainEntry{id, cycle, slot, slot + cycle * _n, LocationCycleUtility::BuildKeyFor(id, cycle)};
}

// Searches in three steps: a location never played up to this cycle, then one not yet played in
// this cycle, then the first slot of the next cycle. With three maps all played in cycle 0, the
// answer is slot 0 in cycle 1.
std::optional<ChainEntry> ProgressionChainBuilder::NextAfter(const std::vector<std::string>& played,
                                                             std::string_view fromKey) const {
    if (_n <= 0) return std::nullopt;
    Data::LocationID id{};
    int32_t cycle = 0;
    if (!LocationCycleUtility::TryParse(fromKey, id, cycle)) return std::nullopt;
    // This is -1 for a location that is not configured; the loop below then starts at slot 0.
    const int32_t s = _resolver.GetSlot(id);

    std::unordered_set<std::string> set(played.begin(), played.end());
    set.insert(std::string(fromKey));
    const auto isPlayed = [&](int32_t slot, int32_t c) { return set.count(KeyOf(slot, c)) > 0; };

    for (int32_t i = 1; i <= _n; ++i) {
        const int32_t t = ((s + i) % _n + _n) % _n;
        bool seen = false;
        // A play in an earlier cycle counts too, so only a location new to the player is taken
        // here, and it starts at cycle 0 even when the current key is in a later cycle.
        for (int32_t c = 0; c <= cycle && !seen; ++c) seen = isPlayed(t, c);
        if (!seen) return TryEntry(KeyOf(t, 0));
    }
    for (int32_t t = 0; t < _n; ++t)
        if (!isPlayed(t, cycle)) return TryEntry(KeyOf(t, cycle));
    // From MaxCycle the new key no longer parses, so the chain ends with nothing.
    return TryEntry(KeyOf(0, cycle + 1));
}

std::optional<ChainEntry> ProgressionChainBuilder::TryGetNext(const std::vector<std::string>& playedKeys,
                                                              std::string_view currentKey) const {
    return NextAfter(playedKeys, currentKey);
}

std::vector<ChainEntry> ProgressionChainBuilder::OrderedEntries(const std::vector<std::string>& playedKeys) const {
    std::vector<ChainEntry> entries;
    for (const auto& key : playedKeys) {
        auto entry = TryEntry(key);
        if (!entry) continue;
        if (std::any_of(entries.begin(), entries.end(), [&](const ChainEntry& e) { return e.Key == entry->Key; }))
            continue;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

std::vector<ChainEntry> ProgressionChainBuilder::BuildGeneralAndAfterLastFinished(
    const std::vector<std::string>& playedKeys, std::string_view currentKey, bool currentIsFinished) const {
    std::vector<std::string> played = playedKeys;
    // The current key counts as played for the search, so it is not offered as its own successor.
    // The list itself is built from playedKeys alone.
    if (!currentKey.empty()) played.emplace_back(currentKey);

    std::vector<ChainEntry> ordered = OrderedEntries(playedKeys);
    const std::string front = ordered.empty() ? std::string(currentKey) : ordered.back().Key;
    const auto frontEntry = TryEntry(front);
    const auto contains = [](const std::vector<ChainEntry>& list, const ChainEntry& e) {
        return std::any_of(list.begin(), list.end(), [&](const ChainEntry& x) { return x.Key == e.Key; });
    };

    // While the front is in cycle 0, or there is no usable front, the screen shows the full first
    // round. A successor in cycle 0 is already in that list, so only one from a later cycle is
    // added.
    if (!frontEntry || frontEntry->Cycle == 0) {
        std::vector<ChainEntry> list = BuildAllLocationsInOrder();
        if (currentIsFinished) {
            auto next = NextAfter(played, front);
            if (next && next->Cycle >= 1 && !contains(list, *next)) list.push_back(std::move(*next));
        }
        return list;
    }

    // Past the first round only played instances are listed. The successor appears once the front
    // is the current location and it is finished.
    if (front == currentKey && currentIsFinished) {
        auto next = NextAfter(played, front);
        if (next && !contains(ordered, *next)) ordered.push_back(std::move(*next));
    }
    return ordered;
}

std::vector<ChainEntry> ProgressionChainBuilder::BuildAvailableAndForLastNext(const std::vector<std::string>& playedKeys,
                                                                              std::string_view currentKey) const {
    std::vector<std::string> played = playedKeys;
    if (!currentKey.empty()) played.emplace_back(currentKey);
    std::vector<ChainEntry> ordered = OrderedEntries(playedKeys);
    const std::string front = ordered.empty() ? std::string(currentKey) : ordered.back().Key;
    auto next = NextAfter(played, front);
    if (next && std::none_of(ordered.begin(), ordered.end(), [&](const ChainEntry& e) { return e.Key == next->Key; }))
        ordered.push_back(std::move(*next));
    return ordered;
}

std::vector<ChainEntry> ProgressionChainBuilder::BuildAllLocationsInOrder() const {
    std::vector<ChainEntry> list;
    for (int32_t slot = 0; slot < _n; ++slot)
        if (auto entry = TryEntry(KeyOf(slot, 0))) list.push_back(std::move(*entry));
    return list;
}

}  // namespace Game::Runtime::Gameplay::Locations
