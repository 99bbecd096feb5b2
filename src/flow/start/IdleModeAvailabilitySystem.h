#pragma once
// When idle driving opens on the current location: on the first location of the first cycle once
// the location reaches level 2, and, on the first cycle, once the stadium's build has been paid
// (its timer started) when the location has one that is not working yet. The moment both hold,
// the nitro controller starts. The HUD toggle and the ad-button rotation follow OnStateChange.
#include "economy/ads/IIdleModeAvailability.h"
#include "frame/types/StationID.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"

#include <cstdint>
#include <string>

namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Data::Providers {
class LocationDataProvider;
}
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}
namespace Game::Runtime::Gameplay::GameMode::Nitro {
class NitroController;
}

namespace Game::Runtime::Systems {

class IdleModeAvailabilitySystem final : public Services::Economy::IIdleModeAvailability {
public:
    using DiInterfaces = Engine::Di::Interfaces<Services::Economy::IIdleModeAvailability>;

    static constexpr int32_t RequiredLocationLevel = 2;
    static constexpr Data::StationID RequiredStation = Data::StationID::Stadium;

    IdleModeAvailabilitySystem(Engine::Di::Container& container, Gameplay::GameMode::Nitro::NitroController& nitroController,
                               Data::Providers::LocationDataProvider& locationDataProvider);

    void Start();
    bool IsAvailable() const override { return !_notFinishLocationLevel && !_notCompletedStation; }
    std::string GetExplanation() const;
    // Runs and tests open idle mode as the unlock would, without waiting for its conditions.
    void SetAvailable(bool available);

private:
    void CheckStation();
    void CompleteStation();

    Engine::Di::Container& _container;
    Gameplay::GameMode::Nitro::NitroController& _nitroController;
    Data::Providers::LocationDataProvider& _locationDataProvider;
    bool _notFinishLocationLevel = true;
    bool _notCompletedStation = true;
    bool _nitroStarted = false;
    Gameplay::Stations::StationController* _station = nullptr;
    Engine::Subscription _levelSubscription;
    Engine::SubscriptionBag _taskSubscriptions;
};

}  // namespace Game::Runtime::Systems
