/*
 * Keeps two locks on idle mode, the location level and the station's build, and reports it
 * available when both are off. Start settles the level lock first, and only then does CheckStation
 * look at the station, ending in CompleteStation at once or after an event of the build task.
 * Listeners hear of changes through OnStateChange and then read IsAvailable or GetExplanation.
 */
#include "flow/start/IdleModeAvailabilitySystem.h"

#include "frame/providers/LocationDataProvider.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "shared/localization/LocKeys.h"
#include "stations/StationController.h"
#include "stations/StationUpgradeProvider.h"
#include "stations/progression/ProgressionTask.h"
#include "train/interactor/TrainWorldInteractor.h"
#include "train/nitro/NitroController.h"
#include "world/map/MapController.h"

#include <fmt/format.h>

namespace Game::Runtime::Systems {

using Gameplay::Stations::ProgressionTask;

namespace {
// A text whose placeholders do not fit reads as it is, with one line in the log.
template <class... Args>
std::string FormatSafe(const std::string& text, Args&&... args) {
    try {
        // fmt::runtime leaves the placeholder check to run time, since the text is not a
        // compile-time constant. A text with {0} and {1} given one value throws format_error and
        // comes back unformatted.
        return fmt::format(fmt::runtime(text), std::forward<Args>(args)...);
    } catch (const fmt::format_error&) {
        Engine::Log::Warning("[IdleModeAvailabilitySystem] The text '{}' does not take its values", text);
        return text;
    }
}
}  // namespace

// The container is kept because the map and the train are resolved later, when needed, and either
// may be absent then.
IdleModeAvailabilitySystem::IdleModeAvailabilitySystem(Engine::Di::Container& container,
                                                       Gameplay::GameMode::Nitro::NitroController& nitroController,
                                                       Data::Providers::LocationDataProvider& locationDataProvider)
    : _container(container), _nitroController(nitroController), _locationDataProvider(locationDataProvider) {}

void IdleModeAvailabilitySystem::Start() {
    const bool firstLocation = _locationDataProvider.CurrentLocationID() == Data::LocationID::Green &&
                               _locationDataProvider.IsFirstCycle();
    // The level matters only on the first location of the first cycle; elsewhere a level 1
    // location goes straight to the station check.
    if (!firstLocation || _locationDataProvider.LocationLevel() >= RequiredLocationLevel) {
        _notFinishLocationLevel = false;
        CheckStation();
    } else {
        _levelSubscription = _locationDataProvider.LevelUpdateEvent.Subscribe([this](int32_t level, bool) {
            // Level 1 keeps waiting; level 2, or a jump past it, ends the wait and drops this
            // subscription.
            if (level < RequiredLocationLevel) return;
            _levelSubscription.Reset();
            _notFinishLocationLevel = false;
            CheckStation();
            // CheckStation may stop to wait for the build without raising the event, yet the
            // explanation has already changed from the level to the station.
            OnStateChange();
        });
    }
    // The nitro is shown even while idle mode is locked; it is started separately, in
    // CompleteStation.
    _nitroController.Show();
}

void IdleModeAvailabilitySystem::CheckStation() {
    auto* map = _container.TryResolve<Gameplay::World::MapController>();
    _station = map ? map->GetStationByID(RequiredStation) : nullptr;
    if (_locationDataProvider.IsFirstCycle() && _station && !_station->IsActive()) {
        auto* upgrades = _station->UpgradeViewModel();
        ProgressionTask* task = upgrades ? upgrades->CurrentTask() : nullptr;
        // Only a task still collecting resources holds the lock. One already in Progress has been
        // paid for, so it falls through to CompleteStation, as do a missing map, station or task.
        if (task && task->State() == ProgressionTask::TaskState::Resources) {
            // Open until the build is paid: its timer starts (or it completes at once).
            _taskSubscriptions += task->OnTimeStart.Subscribe([this](int32_t, float) { CompleteStation(); });
            _taskSubscriptions += task->OnComplete.Subscribe([this] { CompleteStation(); });
            return;
        }
    }
    CompleteStation();
}

void IdleModeAvailabilitySystem::CompleteStation() {
    // Both task events lead here, so clearing the bag first keeps the second from calling again;
    // the flag check below covers repeated calls.
    _taskSubscriptions.Clear();
    if (!_notCompletedStation) return;
    _notCompletedStation = false;
    if (!_nitroStarted) {
        if (auto* interactor = _container.TryResolve<Gameplay::Train::TrainWorldInteractor>()) {
            _nitroStarted = true;
            _nitroController.Start(*interactor);
        } else {
            // A missing train does not keep idle mode locked: the flag is already cleared and
            // listeners are still told.
            Engine::Log::Warning("[IdleModeAvailabilitySystem] No train to start the nitro on");
        }
    }
    OnStateChange();
}

std::string IdleModeAvailabilitySystem::GetExplanation() const {
    // The level reason goes first because _station stays null until CheckStation has run. Later, a
    // location without the station falls back to the enum's name.
    if (_notFinishLocationLevel) return FormatSafe(LocKeys::UnlocksAtLvl0(), RequiredLocationLevel);
    const std::string name = _station ? _station->Name() : std::string(Engine::EnumName(RequiredStation));
    return FormatSafe(LocKeys::Nrequired(), name);
}

void IdleModeAvailabilitySystem::SetAvailable(bool available) {
    // This call can only open: false is ignored, and so is true when idle mode is already
    // available, which avoids a needless state change.
    if (!available || IsAvailable()) return;
    // Both waits are dropped so that a later level or build event does not announce the opening
    // again.
    _levelSubscription.Reset();
    _taskSubscriptions.Clear();
    _notFinishLocationLevel = false;
    _notCompletedStation = false;
    OnStateChange();
}

}  // namespace Game::Runtime::Systems
