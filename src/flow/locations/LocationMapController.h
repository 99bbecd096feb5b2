#pragma once
// The locations map: turns the chain of location instances into the map's entries (name, the
// level each needs, the welcome coins and income multiplier, which are played, open, current,
// finished and coming next), opens an entry's card, and leaves the current location for the one
// chosen on its card. Made at the start of play; the player's location-map state shows and hides it.
#include "flow/locations/LocationScrollItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/locations/ChainEntry.h"
#include "shared/locations/LocationViewData.h"

#include <string>
#include <vector>

namespace Engine {
class TemplateLibrary;
}
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Configs {
struct MainConfig;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Runtime::Systems::Train {
class TrainStatsModifierSystem;
}
namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations {
struct ILocationLeaver;
class SelectLocatioManager;
}  // namespace Game::Assets::App::Scripts::Runtime::Gameplay::Locations

namespace Game::Runtime::Systems {

class ILocationMapScreen;

class LocationMapController final : public Engine::Component {
public:
    using ILocationLeaver = Game::Assets::App::Scripts::Runtime::Gameplay::Locations::ILocationLeaver;
    using LocationViewData = Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData;

    // The template the start sequence instances the map from (MainConfig.LocationMap.Prefab).
    static void RegisterTemplate(Engine::TemplateLibrary& library, std::string_view name);

    void InjectDependencies(Engine::Di::Container& container) override;
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    void Show();
    void Hide();

    void OnClickMapItem(int32_t absoluteIndex);
    void OnSelectLocation(int32_t absoluteIndex);
    std::vector<UI::LocationScrollItemData> BuildItems();
    LocationViewData BuildLocationViewData(const UI::LocationScrollItemData& entry) const;

    const std::vector<UI::LocationScrollItemData>& Items() const { return _items; }

private:
    const UI::LocationScrollItemData* FindItem(int32_t absoluteIndex) const;

    Data::Providers::LocationDataProvider* _locationDataProvider = nullptr;
    ILocationLeaver* _mapController = nullptr;
    ILocationMapScreen* _screen = nullptr;
    Train::TrainStatsModifierSystem* _trainStatsModifierSystem = nullptr;
    const Data::Configs::MainConfig* _config = nullptr;
    Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager* _selectLocation = nullptr;
    std::vector<UI::LocationScrollItemData> _items;
    Engine::SubscriptionBag _screenEvents;
    bool _isInitialized = false;
};

}  // namespace Game::Runtime::Systems
