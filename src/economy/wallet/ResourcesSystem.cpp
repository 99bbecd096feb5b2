/*
 * Credits a resource to the train record, then awaits the icons that show it arriving.
 */
#include "economy/wallet/ResourcesSystem.h"

#include "economy/rewards/IRewardPresentation.h"
#include "frame/providers/TrainStatsDataProvider.h"

namespace Game::Runtime::Services::Economy {

ResourcesSystem::ResourcesSystem(Data::Providers::TrainStatsDataProvider& dataProvider,
                                 IRewardPresentation& presentation)
    : _dataProvider(dataProvider), _presentation(presentation) {}

Engine::Task<void> ResourcesSystem::GiveResource(ResourceCost res, glm::vec3 from) {
    // The credit comes before the await, so the grant doesn't depend on the animation finishing. A
    // zero or negative amount changes no balance but still goes to the presentation.
    if (res.Amount > 0) _dataProvider.AddResource(res);
    co_await _presentation.PlayResourceFly(res, from, nullptr);
}

Engine::Task<void> ResourcesSystem::GiveResources(ResourceCost res, glm::vec3 from) {
    if (res.Amount > 0) _dataProvider.AddResource(res);
    co_await _presentation.PlayResourcesFly(res, from, nullptr);
}

}  // namespace Game::Runtime::Services::Economy
