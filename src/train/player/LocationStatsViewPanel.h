#pragma once
// How the location is growing: the residents the stations have sent to their plots and the
// buildings finished over all buildings. It waits for the location world, then follows every
// station's deliveries and every building's completion.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/async/CancellationToken.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <vector>

namespace Engine::Di {
class Container;
}
namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::World {
class Building;
class MapController;
}  // namespace Game::Runtime::Gameplay::World

namespace Game::Runtime::Gameplay::Player::View {

class LocationStatsViewPanel final : public Engine::Component {
public:
    static constexpr float FirstCountDelay = 0.2f;

    Engine::Ui::Text* _buildingsStatusText = nullptr;
    Engine::Ui::Text* _peopleStatusText = nullptr;
    Engine::Ui::Image* _buildingsBarFill = nullptr;
    Engine::Ui::Text* _buildingsText = nullptr;
    Engine::Ui::Text* _totalResidentsText = nullptr;

    void InjectDependencies(Engine::Di::Container& container) override { Init(container); }
    void Init(Engine::Di::Container& container);

    void UpdatePeopleCount();
    void UpdateBuildingsCount();
    bool IsBound() const { return _map != nullptr; }

private:
    static Engine::Task<void> BindWhenTheWorldStands(Engine::Handle<LocationStatsViewPanel> self,
                                                      Engine::Di::Container* container, Engine::CancellationToken token);
    void Bind(World::MapController& map);
    std::vector<World::Building*> AllBuildings() const;

    World::MapController* _map = nullptr;
    std::vector<Stations::StationController*> _allStations;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Player::View
