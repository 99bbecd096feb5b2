#pragma once
// The arithmetic of the endless chain of location instances: the next location to play and the
// ordered list the locations map shows.
#include "shared/locations/ChainEntry.h"
#include "shared/locations/LocationSlotResolver.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Gameplay::Locations {

class ProgressionChainBuilder {
public:
    explicit ProgressionChainBuilder(LocationSlotResolver& resolver);

    std::string KeyOf(int32_t slot, int32_t cycle) const;
    static int32_t CycleOf(std::string_view key);  // 0 when the key does not parse
    // Nothing when the key does not parse or its location is not configured.
    std::optional<ChainEntry> TryEntry(std::string_view key) const;
    // The instance to play after the current one; nothing when no map is configured or the current
    // key does not parse.
    std::optional<ChainEntry> TryGetNext(const std::vector<std::string>& playedKeys, std::string_view currentKey) const;

    std::vector<ChainEntry> BuildGeneralAndAfterLastFinished(const std::vector<std::string>& playedKeys,
                                                             std::string_view currentKey, bool currentIsFinished) const;
    std::vector<ChainEntry> BuildAvailableAndForLastNext(const std::vector<std::string>& playedKeys,
                                                         std::string_view currentKey) const;
    std::vector<ChainEntry> BuildAllLocationsInOrder() const;

private:
    std::vector<ChainEntry> OrderedEntries(const std::vector<std::string>& playedKeys) const;
    std::optional<ChainEntry> NextAfter(const std::vector<std::string>& played, std::string_view fromKey) const;

    LocationSlotResolver& _resolver;
    int32_t _n;
};

}  // namespace Game::Runtime::Gameplay::Locations
