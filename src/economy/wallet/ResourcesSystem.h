#pragma once
// Location resources granted with their flying icons. The grant is credited when it is decided;
// the icons only show it arriving.
#include "frame/types/ResourceCost.h"
#include "platform/async/Task.h"

#include <glm/vec3.hpp>
#include <memory>

namespace Game::Runtime::Data::Providers {
class TrainStatsDataProvider;
}

namespace Game::Runtime::Services::Economy {

class IRewardPresentation;

class ResourcesSystem final {
public:
    using ResourceCost = Data::Configs::ResourceCost;

    ResourcesSystem(Data::Providers::TrainStatsDataProvider& dataProvider, IRewardPresentation& presentation);

    // One icon with the whole amount; completes as soon as it starts moving.
    Engine::Task<void> GiveResource(ResourceCost res, glm::vec3 from);
    // Icons in parts (coins to the coin counter); completes after the last part landed.
    Engine::Task<void> GiveResources(ResourceCost res, glm::vec3 from);

private:
    Data::Providers::TrainStatsDataProvider& _dataProvider;
    IRewardPresentation& _presentation;
};

}  // namespace Game::Runtime::Services::Economy
