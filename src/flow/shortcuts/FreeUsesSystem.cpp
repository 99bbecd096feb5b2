/*
 * Decides whether a timer skip or a booster is free and records the use. Both paths map their
 * argument to a key and look that key up in the saved set; an argument without a key is not free
 * and records nothing. The checks change nothing, so a caller has to follow a free use with the
 * matching SetUsed call, or it stays free.
 */
#include "flow/shortcuts/FreeUsesSystem.h"

#include "frame/constants/GameConstants.h"
#include "frame/providers/LocationDataProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "frame/save/data/GameStateData.h"

namespace Game::Runtime::Systems {

using Data::BoosterType;
using Keys = Data::GameConstants::FreeUses;
using Services::RemoteConfig::RemoteConfigService;

FreeUsesSystem::FreeUsesSystem(Data::GameStateData& data, Data::Providers::LocationDataProvider& locationDataProvider)
    : _data(data), _locationDataProvider(locationDataProvider) {
    if (!_data.FreeUses) _data.FreeUses.emplace();
}

// Exact match on the whole id: upgrade_Police_2 has a key, upgrade_Police_3 has none.
std::optional<std::string_view> FreeUsesSystem::SkipTimerKey(std::string_view taskId) {
    if (taskId == "upgrade_Airport_3") return Keys::UpgradeAirport;
    if (taskId == "upgrade_Police_2") return Keys::UpgradePolice;
    if (taskId == "upgrade_Hospital_2") return Keys::UpgradeHospital;
    return std::nullopt;
}

// Four kinds share one key, so taking the free speed booster also uses up the free price discount;
// AllIncomeMultiplier has a key of its own.
std::optional<std::string_view> FreeUsesSystem::BoosterKey(BoosterType type) {
    switch (type) {
        case BoosterType::AllIncomeMultiplier: return Keys::AllIncome;
        case BoosterType::PassengerIncomeMultiplier:
        case BoosterType::SpeedMultiplier:
        case BoosterType::AddictiveWagonCapacity:
        case BoosterType::AllPriceDiscount: return Keys::Booster;
        default: return std::nullopt;
    }
}

bool FreeUsesSystem::IsUsed(std::string_view key) const {
    return _data.FreeUses && _data.FreeUses->count(std::string(key)) > 0;
}

void FreeUsesSystem::SetUsed(std::string_view key) {
    // The set may be absent, so it is created before the insert; a key already in it is left as it
    // is.
    if (!_data.FreeUses) _data.FreeUses.emplace();
    _data.FreeUses->insert(std::string(key));
}

bool FreeUsesSystem::IsFreeUseSkipTimer(const std::string& taskId) const {
    if (!RemoteConfigService::FreeUses) return false;
    if (_locationDataProvider.CurrentLocationID() != Data::LocationID::Green) return false;
    const auto key = SkipTimerKey(taskId);
    return key && !IsUsed(*key);
}

void FreeUsesSystem::SetUsedSkipTimer(const std::string& taskId) {
    if (const auto key = SkipTimerKey(taskId)) SetUsed(*key);
}

bool FreeUsesSystem::IsFreeUseBooster(BoosterType type) const {
    if (!RemoteConfigService::FreeUses) return false;
    const auto key = BoosterKey(type);
    return key && !IsUsed(*key);
}

void FreeUsesSystem::SetUsedBooster(BoosterType type) {
    if (const auto key = BoosterKey(type)) SetUsed(*key);
}

}  // namespace Game::Runtime::Systems
