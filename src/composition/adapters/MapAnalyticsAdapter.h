/*
 * Forwards each world event straight to the analytics singleton, keeping no state and filtering
 * nothing.
 */
#pragma once
// The location world's game events, sent to the analytics facade.
#include "shared/analytics/GameAnalyticsService.h"
#include "world/services/IMapAnalytics.h"

namespace Game::Runtime::Boot {

class MapAnalyticsAdapter final : public Gameplay::World::IMapAnalytics {
public:
    void UpgradeStation(Data::StationID station, int32_t level) override { Analytics().UpgradeStation(station, level); }
    void OnNextRailwayLineOpened(Data::BranchType branch) override { Analytics().OnNextRailwayLineOpened(branch); }
    void OnLocationExitOpened() override { Analytics().OnLocationExitOpened(); }
    void LocationStatusChanged(const std::string& status) override { Analytics().LocationStatusChanged(status); }
    // All three arguments are strings, so a swapped order would still compile; keep from, to,
    // source.
    void LocationSwitched(const std::string& from, const std::string& to, const std::string& source) override {
        Analytics().OnLocationSwitched(from, to, source);
    }

private:
    // Fetched on every call instead of stored, so building the adapter does not touch the
    // singleton.
    static Services::Analytics::GameAnalyticsService& Analytics() {
        return Services::Analytics::GameAnalyticsService::Instance();
    }
};

}  // namespace Game::Runtime::Boot
