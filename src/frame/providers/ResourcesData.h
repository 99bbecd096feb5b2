#pragma once
// The current location's wallet as one indexer over coins and location resources.
#include "frame/types/ResourceType.h"
#include "platform/data/OrderedMap.h"

#include <cstdint>
#include <functional>

namespace Game::Runtime::Data::ResourceSystem {

class ResourcesData {
public:
    using ResourceMap = Engine::OrderedMap<ResourceType, int32_t>;

    // Throws std::invalid_argument naming "getDict" when the map callback is missing.
    ResourcesData(std::function<ResourceMap&()> getDict, std::function<int32_t()> getCurrency,
                  std::function<void(int32_t)> setCurrency);

    // Coin is the balance; any other type its entry (0 when absent).
    int32_t Get(ResourceType type) const;
    // Coin goes through the balance setter (its events fire); other types set the entry quietly.
    void Set(ResourceType type, int32_t value);
    // Adds to every resource entry present; coins are untouched.
    void AddAll(int32_t count);

private:
    std::function<ResourceMap&()> _getDict;
    std::function<int32_t()> _getCurrency;
    std::function<void(int32_t)> _setCurrency;
};

}  // namespace Game::Runtime::Data::ResourceSystem
