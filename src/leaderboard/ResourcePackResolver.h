#pragma once
// What a resource pack holds here and now: its tier's amounts times the count, in the resources
// of the latest open stations, raised by the equipped skin's resource bonus.
#include "frame/config/EventReward.h"
#include "frame/types/ResourceCost.h"

#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Leaderboard {

class IEventRewardEconomy;
class LastOpenedResourcesProvider;

class ResourcePackResolver final {
public:
    using Modifier = std::function<Data::Configs::ResourceCost(Data::Configs::ResourceCost)>;

    ResourcePackResolver(LastOpenedResourcesProvider& resources, IEventRewardEconomy& economy)
        : _resources(resources), _economy(economy) {}

    std::vector<Data::Configs::ResourceCost> Resolve(Data::Configs::ResourcePackTier tier, int32_t count) const;
    // The same for a given list of last-opened resources (latest first).
    static std::vector<Data::Configs::ResourceCost> Build(Data::Configs::ResourcePackTier tier, int32_t count,
                                                          const std::vector<Data::ResourceType>& lastOpened,
                                                          const Modifier& modifier);

private:
    LastOpenedResourcesProvider& _resources;
    IEventRewardEconomy& _economy;
};

}  // namespace Game::Runtime::Gameplay::Leaderboard
