/*
 * Turns game reports into calls to the event-analytics and attribution SDKs through one
 * process-wide object. SendEvent adds the current location and level to each event, then reports
 * it or queues it until OnGameStart activates the back-end. The setters keep that context up to
 * date and copy parts of it into attribution's global parameters. The lookup functions turn enum
 * values into report texts, and their OrWarn forms log a value that has none.
 */
#include "shared/analytics/GameAnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/RevenueAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/net/WebClient.h"
#include "shared/analytics/AttributionValidationHelper.h"
#include "shared/analytics/GameAnalyticsValues.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <memory>

namespace Game::Runtime::Services::Analytics {
namespace {
using namespace Values;
using Data::StationID;

// Holding the instance by pointer lets Reset destroy it and Instance build a new one later.
std::unique_ptr<GameAnalyticsService>& Slot() {
    static std::unique_ptr<GameAnalyticsService> instance;
    return instance;
}
}  // namespace

GameAnalyticsService& GameAnalyticsService::Instance() {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not call it. No lock guards the slot,
    // which is why calls belong on the main thread.
    if (!slot) slot.reset(new GameAnalyticsService());
    return *slot;
}

// References taken from Instance earlier dangle after this. The next instance starts with an empty
// queue, no gem source and the back-end marked as not activated.
void GameAnalyticsService::Reset() { Slot().reset(); }

// ---------------------------------------------------------------- core

void GameAnalyticsService::SetGemsBalanceSource(std::function<int32_t()> gemsBalance) {
    // Replaces any earlier source. Whatever the function captures must stay alive for as long as
    // it may be called.
    _gemsBalance = std::move(gemsBalance);
}

// The JSON is finished before the choice between sending and queuing, so a queued event keeps the
// location and level of the moment it happened. An event sent before GameDataLoaded carries a null
// location and level 0, unless SetLocationLevel ran first.
void GameAnalyticsService::SendEvent(std::string_view name, std::initializer_list<Param> parameters) {
    _eventParameters.clear();
    _eventParameters["location"] = _location ? Engine::Json::Value(*_location) : Engine::Json::Value(nullptr);
    _eventParameters["level"] = _level;
    // Written after the context, so a parameter named "location" or "level" replaces the value set
    // above.
    for (const auto& p : parameters) _eventParameters[std::string(p.Name)] = ToJson(p.Val);
    std::string json = _eventParameters.dump();
    if (_isEventAnalyticsActivated)
        Engine::EventAnalyticsSdk::ReportEvent(name, json);
    else
        _pendingEvents.emplace_back(std::string(name), std::move(json));
}

void GameAnalyticsService::Flush() { Engine::EventAnalyticsSdk::SendEventsBuffer(); }

void GameAnalyticsService::OnGameStart(bool isFirstStarted) {
    Engine::EventAnalyticsSdk::Activation settings;
    settings.ApiKey = Engine::ServiceSettings::GetString({"EventAnalytics", "ApiKey"});
    // A launch that is not the first is marked as an update, so an existing player is not counted
    // as a new install.
    settings.FirstActivationAsUpdate = !isFirstStarted;
    settings.SessionTimeoutSeconds = 300;
    settings.LocationTracking = false;
    settings.RevenueAutoTracking = false;
    Engine::EventAnalyticsSdk::Activate(settings);
    // Has to be set before the game_start report below, which would otherwise go into the queue
    // and stay there.
    _isEventAnalyticsActivated = true;

    // Queued events go out oldest first and ahead of game_start, with the text they were given
    // when queued.
    for (const auto& [name, json] : _pendingEvents) Engine::EventAnalyticsSdk::ReportEvent(name, json);
    _pendingEvents.clear();
    // Clearing keeps the capacity; this asks for the memory back, as SendEvent no longer queues
    // once activated.
    _pendingEvents.shrink_to_fit();

    const auto& device = Engine::DeviceInfo::Get();
    SendEvent("game_start", {{"is_first_install", isFirstStarted},
                             {"gpu_vendor", device.GpuVendor},
                             {"gpu_name", device.GpuName},
                             {"gpu_version", device.GpuVersion},
                             {"device_model", device.DeviceModel},
                             {"device_name", device.DeviceName}});
}

// The location and level parameters are set before SetQuest, because SetQuest sends an attribution
// event straight away.
void GameAnalyticsService::GameDataLoaded(std::string_view location, int32_t level, int32_t globalLevel,
                                          int32_t quest) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_location", location);
    SetLocationLevel(level, globalLevel);
    SetQuest(quest);
    _location = std::string(location);
}

// Only the first number is kept for SendEvent; the global level goes to attribution alone.
void GameAnalyticsService::SetLocationLevel(int32_t level, int32_t globalLevel) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level", Decimal(level));
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level_new", Decimal(globalLevel));
    _level = level;
}

// More than a setter: each call also sends "quest_number", even when the number has not changed.
void GameAnalyticsService::SetQuest(int32_t quest) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_quest", Decimal(quest));
    SendAttribution("quest_number");
}

void GameAnalyticsService::SetNoAds(std::string_view status) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("noads_status", status);
}

void GameAnalyticsService::SetAbName(std::string_view name) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("ab_name", name);
}

void GameAnalyticsService::SetAbGroup(std::string_view group) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("ab_group", group);
}

// Only stores the values; nothing is sent from here.
void GameAnalyticsService::SetAdvertisementParams(bool isStation, int32_t lastNumber, int32_t lastLevel) {
    _advertisementIsStation = isStation;
    _advertisementNumber = lastNumber;
    _advertisementLevel = lastLevel;
}

// The role serves as both the event's name and the last key of its token setting. For
// "quest_number" the token is read from Attribution, Tokens, quest_number.
void GameAnalyticsService::SendAttribution(std::string_view role, CallbackParams parameters) {
    Engine::AttributionSdk::Event event;
    event.Token = Engine::ServiceSettings::GetString({"Attribution", "Tokens", role});
    event.Name = std::string(role);
    event.CallbackParameters = std::move(parameters);
    Engine::AttributionSdk::TrackEvent(event);
}

// ---------------------------------------------------------------- value tables

std::optional<std::string> GameAnalyticsService::GetStationName(StationID station) {
    // Unreachable is a defined member, so it needs its own test beside the check for undefined
    // numbers. Both give no name.
    if (station == StationID::Unreachable || !Engine::IsDefined(station)) return std::nullopt;
    switch (station) {
        // These texts cannot be derived from the member names: OilDerrick reports as "oil_fields",
        // and Southwest has no inner capital to show where the underscore goes.
        case StationID::OilDerrick: return "oil_fields";
        case StationID::Southwest: return "south_west";
        case StationID::Northwest: return "north_west";
        default: return SnakeCase(Engine::EnumName(station));
    }
}

std::string GameAnalyticsService::GetHudButtonShortName(UI::HudButtonType button) {
    using UI::HudButtonType;
    switch (button) {
        case HudButtonType::UpgradeTrain: return "upgrades";
        case HudButtonType::LocationMenu: return "locations";
        case HudButtonType::OrdersMenu: return "orders";
        case HudButtonType::MapOverview: return "map_overview";
        case HudButtonType::ConductorMenu: return "conductors";
        case HudButtonType::MissionsMenu: return "missions";
        case HudButtonType::SettingsMenu: return "settings";
    }
    // Reached by a value without a case, so this lookup always returns a text and needs no OrWarn
    // form.
    return Engine::EnumName(button);
}

// The returned views point at string literals, so they stay valid for the whole run.
std::optional<std::string_view> GameAnalyticsService::GetMainQuestTypeName(Data::MainQuestType type) {
    using Data::MainQuestType;
    switch (type) {
        case MainQuestType::VisitStation: return "visit_station";
        case MainQuestType::UpgradeStation: return "upgrade_station";
        case MainQuestType::DeliveryPassengers: return "delivery_passengers";
        case MainQuestType::DeliveryWagon: return "delivery_wagon";
        case MainQuestType::UnlockBranch: return "unlock_branch";
        case MainQuestType::Event: return "event";
        case MainQuestType::UpgradeTrainStats: return "upgrade_train_stats";
    }
    // There is no default case, so a number outside the listed members ends up here and gives no
    // name.
    return std::nullopt;
}

// An empty result means the warning is already logged, so the caller only has to skip its report.
// The operation text names that caller in the log.
std::optional<std::string> GameAnalyticsService::StationOrWarn(StationID station, std::string_view operation) const {
    auto name = GetStationName(station);
    if (!name)
        Engine::Log::Warning("[GameAnalyticsService] {}: station {} has no analytics name; report skipped", operation,
                             static_cast<int32_t>(station));
    return name;
}

// Logs the type as a number, since a value without an analytics name may not be a defined member
// either.
std::optional<std::string_view> GameAnalyticsService::QuestTypeOrWarn(Data::MainQuestType type,
                                                                      std::string_view operation) const {
    auto name = GetMainQuestTypeName(type);
    if (!name)
        Engine::Log::Warning("[GameAnalyticsService] {}: quest type {} has no analytics name; report skipped",
                             operation, static_cast<int32_t>(type));
    return name;
}

}  // namespace Game::Runtime::Services::Analytics
