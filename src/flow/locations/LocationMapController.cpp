/*
 * Builds a snapshot of the location chain each time the map is shown, hands it to the screen, and
 * answers the screen's presses from that same snapshot. Entries are identified by absolute index
 * throughout; only scrolling uses the position in the list. Dependencies are injected first, then
 * Init subscribes to the screen, then Show and Hide may alternate. A press on an entry leads to
 * its card, and the card's move button leads to leaving the current location.
 */
#include "flow/locations/LocationMapController.h"

#include "flow/locations/ILocationMapScreen.h"
#include "frame/config/MainConfig.h"
#include "frame/providers/LocationDataProvider.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/templates/TemplateLibrary.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/locations/ILocationLeaver.h"
#include "shared/locations/SelectLocatioManager.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "flow/ui/LocationPreviews.h"
#include "flow/ui/LocationTrainIcons.h"
#include "world/audio/AudioManager.h"
#include "world/map/MapController.h"

#include <algorithm>
#include <cctype>

namespace Game::Runtime::Systems {

using Gameplay::Audio::AudioManager;
using Services::Analytics::GameAnalyticsService;
using UI::LocationScrollItemData;

namespace {
// Works byte by byte. The lambda takes unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
}  // namespace

void LocationMapController::RegisterTemplate(Engine::TemplateLibrary& library, std::string_view name) {
    // Without a configured name there is nothing to instance the map by, so no template is added.
    if (name.empty()) return;
    const std::string templateName(name);
    library.Add(templateName, Engine::ObjectTemplate(templateName, [](Engine::GameObject& root) {
                    root.SetName("LocationMap");
                    root.AddComponent<LocationMapController>();
                }));
}

// Each pointer may stay null, which is why the methods test them before use. The object then goes
// inactive until Show.
void LocationMapController::InjectDependencies(Engine::Di::Container& container) {
    _screen = container.TryResolve<ILocationMapScreen>();
    _locationDataProvider = container.TryResolve<Data::Providers::LocationDataProvider>();
    _mapController = container.TryResolve<Gameplay::World::MapController>();
    _trainStatsModifierSystem = container.TryResolve<Train::TrainStatsModifierSystem>();
    _config = container.TryResolve<Data::Configs::MainConfig>();
    _selectLocation = container.TryResolve<Game::Assets::App::Scripts::Runtime::Gameplay::Locations::SelectLocatioManager>();
    gameObject().SetActive(false);
}

void LocationMapController::Init() {
    // The simple location menu leaves through the same world.
    if (_selectLocation && _mapController) _selectLocation->SetMapController(*_mapController);
    if (_screen) {
        // The handlers capture `this`, so their subscriptions are kept in a member and end with
        // the component. Init is meant to run once: a second run would add a second pair of
        // handlers and each press would be handled twice.
        _screenEvents += _screen->SubscribeMapItemClick([this](int32_t index) { OnClickMapItem(index); });
        _screenEvents += _screen->SubscribeMoveToNextLocation([this](int32_t index) { OnSelectLocation(index); });
    }
    _isInitialized = true;
}

std::vector<LocationScrollItemData> LocationMapController::BuildItems() {
    std::vector<LocationScrollItemData> items;
    if (!_locationDataProvider) return items;
    auto& locations = *_locationDataProvider;
    const auto chain = locations.GetProgressionChain();
    const int64_t reward = _trainStatsModifierSystem ? _trainStatsModifierSystem->GetModifiedNewLocationBonus() : 0;
    const int32_t next = locations.NextLocationAbsoluteIndex();
    // The next location counts as coming only when the current one is at its top level and the
    // next has not been started.
    const bool nextComing = next >= 0 && locations.IsMaxLevel() && !locations.IsStartedByAbsolute(next);

    // Each location needs the branches of all those before it, plus one. With branch counts 4, 3
    // and 5 the entries need levels 1, 5 and 8.
    int32_t requiredLevel = 1;
    for (const auto& entry : chain) {
        const int32_t a = entry.Abs;
        LocationScrollItemData item;
        item.AbsoluteIndex = a;
        item.ID = entry.BaseId;
        item.Name = Upper(locations.GetLocationDisplayName(a));
        item.RequiredLevel = requiredLevel;
        item.CoinsMultiplier = locations.GetCoinsMultiplierByAbsolute(a);
        item.Coins = reward * static_cast<int64_t>(item.CoinsMultiplier);
        item.Preview = UI::LocationPreviews::Get(locations.GetPreviewByAbsolute(a), entry.BaseId);
        item.TrainIcon = UI::LocationTrainIcons::Get(locations.GetTrainIconByAbsolute(a),
                                                     static_cast<Data::TrainId>(locations.GetDefaultTrainIdByAbsolute(a)));
        const bool started = locations.IsStartedByAbsolute(a);
        const bool current = locations.IsCurrentByAbsolute(a);
        item.IsShown = started || current || a == next;
        // `items` does not hold this entry yet, so `back()` is the previous location: finishing it
        // unlocks this one. The first entry is always unlocked, and testing for empty first keeps
        // `back()` from being called on an empty list.
        item.IsUnlocked = started || current || items.empty() || items.back().IsFinished;
        item.IsCurrent = current;
        item.IsFinished = locations.IsFinishedByAbsolute(a);
        item.IsNextComing = a == next && nextComing;
        requiredLevel += locations.GetBranchCountByAbsolute(a);
        items.push_back(std::move(item));
    }
    return items;
}

// The items are rebuilt before anything reaches the screen, because presses look entries up in
// `_items`.
void LocationMapController::Show() {
    gameObject().SetActive(true);
    _items = BuildItems();
    if (!_screen || !_locationDataProvider) return;
    _screen->BuildList(_items);
    _screen->SetGeneralLevel(_locationDataProvider->GeneralLevel());
    // Finds the list position of the current entry, or -1 when no entry is current.
    const auto current = std::find_if(_items.begin(), _items.end(), [](const auto& item) { return item.IsCurrent; });
    _screen->ScrollToCurrent(current == _items.end() ? -1 : static_cast<int32_t>(current - _items.begin()),
                             static_cast<int32_t>(_items.size()));

    const int32_t next = _locationDataProvider->NextLocationAbsoluteIndex();
    const auto* coming = next >= 0 ? FindItem(next) : nullptr;
    // A location that is coming next has its card opened at once, by the same path as a press, so
    // it is also reported to analytics as one. Otherwise the opening sound plays.
    if (coming && coming->IsNextComing)
        OnClickMapItem(next);
    else if (auto* audio = AudioManager::Instance)
        audio->PlayOpenWindowSound();
}

void LocationMapController::Hide() {
    gameObject().SetActive(false);
    if (auto* audio = AudioManager::Instance) audio->PlayCloseWindowSound();
}

// The pointer refers into `_items` and is good only until the next Show replaces the list.
const LocationScrollItemData* LocationMapController::FindItem(int32_t absoluteIndex) const {
    const auto it = std::find_if(_items.begin(), _items.end(),
                                 [absoluteIndex](const auto& item) { return item.AbsoluteIndex == absoluteIndex; });
    return it == _items.end() ? nullptr : &*it;
}

// Name and picture are read from the provider at the time of the press, while the state flags come
// from the snapshot. Without a provider the name and picture keep their defaults.
LocationMapController::LocationViewData LocationMapController::BuildLocationViewData(const LocationScrollItemData& entry) const {
    LocationViewData data;
    data.Id = entry.AbsoluteIndex;
    if (_locationDataProvider) {
        data.Preview = _locationDataProvider->GetPreviewByAbsolute(entry.AbsoluteIndex);
        data.LocationName = _locationDataProvider->GetLocationDisplayName(entry.AbsoluteIndex);
    }
    data.IsUnlocked = entry.IsUnlocked;
    data.IsCurrentLocation = entry.IsCurrent;
    data.IsCompleted = entry.IsFinished;
    data.IsComingSoon = false;
    return data;
}

// An index outside the snapshot is ignored. A hidden entry gives only the refusal sound, but both
// outcomes are reported, with whether the entry was shown.
void LocationMapController::OnClickMapItem(int32_t absoluteIndex) {
    const auto* entry = FindItem(absoluteIndex);
    if (!entry) return;
    if (entry->IsShown) {
        if (_screen)
            _screen->ShowMapItemWindow(BuildLocationViewData(*entry), entry->RequiredLevel, entry->IsNextComing,
                                       entry->CoinsMultiplier);
    } else if (auto* audio = AudioManager::Instance) {
        audio->PlayFailUpgradeSound();
    }
    GameAnalyticsService::Instance().OnLocationsMenuItemClicked(entry->ID, entry->IsShown);
}

// Choosing the location the player is already in just closes the map. Any other must be unlocked
// in the snapshot, so an index that was never listed cannot be travelled to.
void LocationMapController::OnSelectLocation(int32_t absoluteIndex) {
    if (!_locationDataProvider) return;
    if (_locationDataProvider->IsCurrentByAbsolute(absoluteIndex)) {
        if (_screen) _screen->ClickCloseButton();
        return;
    }
    const auto* entry = FindItem(absoluteIndex);
    if (!entry || !entry->IsUnlocked) return;
    // A press while the scene already fades out toward a location is no second move.
    if (!_mapController || _mapController->IsLeavingLocation()) return;
    // Reported before leaving, while the provider still names the location being left.
    GameAnalyticsService::Instance().OnLocationSwitched(_locationDataProvider->CurLocationName(),
                                                        _locationDataProvider->GetLocationKeyByAbsolute(absoluteIndex),
                                                        "locations_map_menu");
    _mapController->LeaveLocation(absoluteIndex);
}

}  // namespace Game::Runtime::Systems
