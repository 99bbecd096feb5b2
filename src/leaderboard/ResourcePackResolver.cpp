/*
 * Pairs a tier's base amounts with the latest opened resources by position, multiplies by the
 * count and passes each cost through a modifier. Resolve gathers the live inputs and the economy's
 * income modifier; Build does the arithmetic on what it is given.
 */
#include "leaderboard/ResourcePackResolver.h"

#include "leaderboard/IEventRewardEconomy.h"
#include "leaderboard/LastOpenedResourcesProvider.h"
#include "leaderboard/ResourcePackTable.h"

#include <algorithm>
#include <limits>

namespace Game::Runtime::Gameplay::Leaderboard {

using Data::Configs::ResourceCost;

std::vector<ResourceCost> ResourcePackResolver::Resolve(Data::Configs::ResourcePackTier tier, int32_t count) const {
    const auto amounts = ResourcePackTable::GetAmounts(tier);
    const auto types = _resources.GetLastOpened(static_cast<int32_t>(amounts.size()));
    return Build(tier, count, types, [this](ResourceCost cost) { return _economy.GetModifiedResourcesIncome(cost); });
}

std::vector<ResourceCost> ResourcePackResolver::Build(Data::Configs::ResourcePackTier tier, int32_t count,
                                                      const std::vector<Data::ResourceType>& lastOpened,
                                                      const Modifier& modifier) {
    const auto amounts = ResourcePackTable::GetAmounts(tier);
    std::vector<ResourceCost> out;
    // Stops at the shorter list: Pack2 with a count of 3 gives 120 and 180, but only the 120 when
    // one resource is open.
    for (size_t i = 0; i < amounts.size() && i < lastOpened.size(); ++i) {
        // Multiplied in 64 bits, then clamped, so a huge count saturates and a negative one gives
        // 0.
        const int64_t amount = static_cast<int64_t>(count) * amounts[i];
        ResourceCost cost{lastOpened[i], static_cast<int32_t>(std::clamp<int64_t>(
                                             amount, 0, std::numeric_limits<int32_t>::max()))};
        // Calling an empty std::function would throw, so without a modifier the cost stays as it
        // is.
        out.push_back(modifier ? modifier(cost) : cost);
    }
    return out;
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
