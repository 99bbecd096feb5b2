#include "shared/analytics/GameAnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/EventAnalyticsSdk.h"
#include "platform/sdk/RevenueAnalyticsSdk.h"
#include "platform/sdk/ServiceSettings.h"
#include "platform/net/WebClient.h"
#include "shared/analytics/AttributionValidationHelper.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>
#include <memory>

namespace Game::Runtime::Services::Analytics {
namespace {

using Data::StationID;

std::unique_ptr<GameAnalyticsService>& Slot() {
    static std::unique_ptr<GameAnalyticsService> instance;
    return instance;
}

std::string SnakeCase(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c)) {
            if (i > 0) out += '_';
            out += static_cast<char>(std::tolower(c));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Decimal(int32_t value) { return std::to_string(value); }

// Query values go out percent-escaped: a currency code comes from the store, not from us.
std::string Escaped(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The price in millionths, from its decimal digits (4.99 is 4990000, never 4989999), the
// fraction beyond six places dropped.
int64_t PriceMicros(double price) {
    const std::string text = fmt::format("{}", price);
    if (text.find_first_of("eEn") != std::string::npos) return static_cast<int64_t>(std::trunc(price * 1e6));
    const bool negative = !text.empty() && text[0] == '-';
    int64_t whole = 0;
    int64_t fraction = 0;
    int digits = 0;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (!afterPoint) whole = whole * 10 + (c - '0');
            else if (digits < 6) {
                fraction = fraction * 10 + (c - '0');
                ++digits;
            }
        }
    }
    for (; digits < 6; ++digits) fraction *= 10;
    const int64_t micros = whole * 1000000 + fraction;
    return negative ? -micros : micros;
}

Engine::Json::Value ToJson(const GameAnalyticsService::Param::Value& value) {
    return std::visit(
        [](const auto& v) -> Engine::Json::Value {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>)
                return nullptr;
            else if constexpr (std::is_same_v<V, float>)
                return Engine::Json::FloatValue(v);
            else
                return v;
        },
        value);
}

constexpr std::array<std::string_view, 10> ARRIVAL_LOCATIONS = {
    "Zen", "Desert", "Minecraft", "Mountains", "Islands", "USA", "Europe", "Dreamland", "BackToSchool", "SouthAmerica"};

}  // namespace

GameAnalyticsService& GameAnalyticsService::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new GameAnalyticsService());
    return *slot;
}

void GameAnalyticsService::Reset() { Slot().reset(); }

// ---------------------------------------------------------------- core

void GameAnalyticsService::SetGemsBalanceSource(std::function<int32_t()> gemsBalance) {
    _gemsBalance = std::move(gemsBalance);
}

void GameAnalyticsService::SendEvent(std::string_view name, std::initializer_list<Param> parameters) {
    _eventParameters.clear();
    _eventParameters["location"] = _location ? Engine::Json::Value(*_location) : Engine::Json::Value(nullptr);
    _eventParameters["level"] = _level;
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
    settings.FirstActivationAsUpdate = !isFirstStarted;
    settings.SessionTimeoutSeconds = 300;
    settings.LocationTracking = false;
    settings.RevenueAutoTracking = false;
    Engine::EventAnalyticsSdk::Activate(settings);
    _isEventAnalyticsActivated = true;

    for (const auto& [name, json] : _pendingEvents) Engine::EventAnalyticsSdk::ReportEvent(name, json);
    _pendingEvents.clear();
    _pendingEvents.shrink_to_fit();

    const auto& device = Engine::DeviceInfo::Get();
    SendEvent("game_start", {{"is_first_install", isFirstStarted},
                             {"gpu_vendor", device.GpuVendor},
                             {"gpu_name", device.GpuName},
                             {"gpu_version", device.GpuVersion},
                             {"device_model", device.DeviceModel},
                             {"device_name", device.DeviceName}});
}

void GameAnalyticsService::GameDataLoaded(std::string_view location, int32_t level, int32_t globalLevel,
                                          int32_t quest) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_location", location);
    SetLocationLevel(level, globalLevel);
    SetQuest(quest);
    _location = std::string(location);
}

void GameAnalyticsService::SetLocationLevel(int32_t level, int32_t globalLevel) {
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level", Decimal(level));
    Engine::AttributionSdk::AddGlobalCallbackParameter("g_level_new", Decimal(globalLevel));
    _level = level;
}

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

void GameAnalyticsService::SetAdvertisementParams(bool isStation, int32_t lastNumber, int32_t lastLevel) {
    _advertisementIsStation = isStation;
    _advertisementNumber = lastNumber;
    _advertisementLevel = lastLevel;
}

void GameAnalyticsService::SendAttribution(std::string_view role, CallbackParams parameters) {
    Engine::AttributionSdk::Event event;
    event.Token = Engine::ServiceSettings::GetString({"Attribution", "Tokens", role});
    event.Name = std::string(role);
    event.CallbackParameters = std::move(parameters);
    Engine::AttributionSdk::TrackEvent(event);
}

// ---------------------------------------------------------------- value tables

std::optional<std::string> GameAnalyticsService::GetStationName(StationID station) {
    if (station == StationID::Unreachable || !Engine::IsDefined(station)) return std::nullopt;
    switch (station) {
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
    return Engine::EnumName(button);
}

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
    return std::nullopt;
}

std::optional<std::string> GameAnalyticsService::StationOrWarn(StationID station, std::string_view operation) const {
    auto name = GetStationName(station);
    if (!name)
        Engine::Log::Warning("[GameAnalyticsService] {}: station {} has no analytics name; report skipped", operation,
                             static_cast<int32_t>(station));
    return name;
}

std::optional<std::string_view> GameAnalyticsService::QuestTypeOrWarn(Data::MainQuestType type,
                                                                      std::string_view operation) const {
    auto name = GetMainQuestTypeName(type);
    if (!name)
        Engine::Log::Warning("[GameAnalyticsService] {}: quest type {} has no analytics name; report skipped",
                             operation, static_cast<int32_t>(type));
    return name;
}

// ---------------------------------------------------------------- game events

void GameAnalyticsService::OnGamePaused(bool isPaused) { SendEvent("game_paused", {{"is_paused", isPaused}}); }

void GameAnalyticsService::OnStartTutorialStep(std::string_view step) {
    SendEvent("tutorial_started", {{"step", step}});
    Flush();
}

void GameAnalyticsService::OnTutorialStepCompleted(std::string_view step) {
    SendEvent("tutorial_completed", {{"step", step}});
    Flush();
}

void GameAnalyticsService::OnTrainStopedAtStation(StationID station, int32_t capacity, int32_t maxCapacity) {
    auto name = StationOrWarn(station, "OnTrainStopedAtStation");
    if (!name) return;
    SendEvent("stopped_at_the_station",
              {{"station", *name}, {"train_capacity", capacity}, {"train_max_capacity", maxCapacity}});
}

void GameAnalyticsService::BoardingEvent(std::string_view event, StationID station, bool withConductor,
                                         int32_t units, int32_t maxUnits, std::optional<float> progress) {
    auto name = StationOrWarn(station, event);
    if (!name) return;
    if (progress)
        SendEvent(event, {{"station", *name},
                          {"with_conductor", withConductor},
                          {"train_capacity", units},
                          {"train_max_capacity", maxUnits},
                          {"progress", *progress}});
    else
        SendEvent(event, {{"station", *name},
                          {"with_conductor", withConductor},
                          {"train_capacity", units},
                          {"train_max_capacity", maxUnits}});
}

// The location argument is not sent: the leading "location" already says it.
void GameAnalyticsService::OnPassengerBoardingStart(StationID station, bool withConductor, int32_t units,
                                                    int32_t maxUnits, std::string_view) {
    BoardingEvent("passenger_boarding_started", station, withConductor, units, maxUnits, std::nullopt);
}

void GameAnalyticsService::OnPassengerBoardingEnd(StationID station, bool withConductor, int32_t units,
                                                  int32_t maxUnits, std::string_view) {
    BoardingEvent("passenger_boarding_ended", station, withConductor, units, maxUnits, std::nullopt);
}

void GameAnalyticsService::OnPassengerBoardingAborted(StationID station, bool withConductor, int32_t units,
                                                      int32_t maxUnits, std::string_view, float progress) {
    BoardingEvent("passenger_boarding_aborted", station, withConductor, units, maxUnits, progress);
}

void GameAnalyticsService::OnTrainLeftStation(StationID station, int32_t capacity, int32_t maxCapacity) {
    auto name = StationOrWarn(station, "OnTrainLeftStation");
    if (!name) return;
    SendEvent("left_the_station",
              {{"station", *name}, {"train_capacity", capacity}, {"train_max_capacity", maxCapacity}});
}

void GameAnalyticsService::OnUpgraded(std::string_view category, std::string_view name, std::string_view upgradeType,
                                      int32_t cost, int32_t level) {
    SendEvent("upgrade", {{"upgrade_category", category},
                          {"upgrade_name", name},
                          {"upgrade_type", upgradeType},
                          {"value", cost},
                          {"upgrade_level", level}});
}

void GameAnalyticsService::OnFuelLevel(std::string_view fuelLevel) {
    SendEvent("fuel_level", {{"fuel_level", fuelLevel}});
}

void GameAnalyticsService::OnRefuel(int32_t startFuel, int32_t endFuel, StationID station) {
    auto name = StationOrWarn(station, "OnRefuel");
    if (!name) return;
    SendEvent("refuel", {{"start_fuel_level", startFuel}, {"end_fuel_level", endFuel}, {"name", *name}});
}

void GameAnalyticsService::OnFuelStationSkipped(int32_t fuel, StationID station) {
    auto name = StationOrWarn(station, "OnFuelStationSkipped");
    if (!name) return;
    SendEvent("fuel_station_skipped", {{"fuel_level", fuel}, {"name", *name}});
}

void GameAnalyticsService::OnStationUpgradeButtonClicked(StationID station) {
    auto name = StationOrWarn(station, "OnStationUpgradeButtonClicked");
    if (!name) return;
    SendEvent("station_upgrades_clicked", {{"station", *name}});
}

void GameAnalyticsService::OnNextRailwayLineOpened(Data::BranchType branch) {
    SendEvent("railway_line_opened", {{"index", static_cast<int32_t>(branch)}});
}

void GameAnalyticsService::OnBuildingCompleted(StationID station, int32_t index) {
    auto name = StationOrWarn(station, "OnBuildingCompleted");
    if (!name) return;
    SendEvent("building_completed", {{"station", *name}, {"index", index}});
}

void GameAnalyticsService::OnStationUpgraded(StationID station, int32_t level) {
    auto name = StationOrWarn(station, "OnStationUpgraded");
    if (!name) return;
    SendEvent("station_upgraded", {{"station", *name}, {"station_level", level}});
}

void GameAnalyticsService::OnGeneralLevelReached() { SendEvent("level_reached", {}); }

void GameAnalyticsService::OnLocationExitOpened() { SendEvent("location_exit_opened", {}); }

void GameAnalyticsService::OnLocationSwitched(std::string_view from, std::string_view to, std::string_view source) {
    SendEvent("location_changed", {{"location_from", from}, {"location_to", to}, {"source", source}});
    Flush();
    SendMarketingEventLocation(to);
}

void GameAnalyticsService::OnOverviewButtonClicked() { SendEvent("overview_button_clicked", {}); }

void GameAnalyticsService::OnLocationMenuButtonClicked() { SendEvent("locations_button_clicked", {}); }

void GameAnalyticsService::HudButtonClicked(UI::HudButtonType button) {
    SendEvent(GetHudButtonShortName(button) + "_button_clicked", {});
}

void GameAnalyticsService::OnMainQuestCreated(Data::MainQuestType subtype, std::string_view title) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestCreated");
    if (!name) return;
    SendEvent("quest_created", {{"type", "main"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnMainQuestRewardClaimed(Data::MainQuestType subtype, std::string_view title,
                                                    std::string_view place) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestRewardClaimed");
    if (!name) return;
    SendEvent("quest_reward_claimed", {{"type", "main"}, {"subtype", *name}, {"title", title}, {"place", place}});
}

namespace {
// The analytics text of a value numbered from 0, or none (one warning naming the report) when
// the value is outside the table.
template <size_t N>
std::optional<std::string_view> TableName(const std::string_view (&names)[N], int32_t value, std::string_view report,
                                          std::string_view what) {
    if (value >= 0 && static_cast<size_t>(value) < N) return names[static_cast<size_t>(value)];
    Engine::Log::Warning("[GameAnalyticsService] {}: unknown {} {}", report, what, value);
    return std::nullopt;
}
constexpr std::string_view SideQuestNames[] = {"passengers", "wagons", "events"};
constexpr std::string_view QuestResultNames[] = {"completed", "failed", "accepted", "declined"};
constexpr std::string_view StopLineTypeNames[] = {"station", "fuel_station", "railway_crossing"};
constexpr std::string_view StopLineResultNames[] = {"success", "fail_before", "fail_after", "skip"};

std::optional<std::string_view> SideQuestName(Data::SideQuestType subtype, std::string_view report) {
    return TableName(SideQuestNames, static_cast<int32_t>(subtype), report, "side quest kind");
}
}  // namespace

void GameAnalyticsService::OnSideQuestRewardClaimed(Data::SideQuestType subtype, std::string_view title,
                                                    std::string_view place) {
    auto name = SideQuestName(subtype, "OnSideQuestRewardClaimed");
    if (!name) return;
    SendEvent("quest_reward_claimed", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"place", place}});
}

void GameAnalyticsService::OnSideQuestCreated(Data::SideQuestType subtype, std::string_view title) {
    auto name = SideQuestName(subtype, "OnSideQuestCreated");
    if (!name) return;
    SendEvent("quest_created", {{"type", "side"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnSideQuestAcceptance(Data::SideQuestType subtype, std::string_view title,
                                                 QuestResultType result) {
    auto name = SideQuestName(subtype, "OnSideQuestAcceptance");
    auto text = TableName(QuestResultNames, static_cast<int32_t>(result), "OnSideQuestAcceptance", "quest result");
    if (!name || !text) return;
    SendEvent("quest_acceptance", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"result", *text}});
}

void GameAnalyticsService::OnSideQuestEnded(Data::SideQuestType subtype, std::string_view title, QuestResultType result) {
    auto name = SideQuestName(subtype, "OnSideQuestEnded");
    auto text = TableName(QuestResultNames, static_cast<int32_t>(result), "OnSideQuestEnded", "quest result");
    if (!name || !text) return;
    SendEvent("quest_ended", {{"type", "side"}, {"subtype", *name}, {"title", title}, {"result", *text}});
}

void GameAnalyticsService::OnSideQuestExpired(Data::SideQuestType subtype, std::string_view title) {
    auto name = SideQuestName(subtype, "OnSideQuestExpired");
    if (!name) return;
    SendEvent("quest_expired", {{"type", "side"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::OnStopLineShown(std::string_view name, int32_t type, int32_t result) {
    auto typeName = TableName(StopLineTypeNames, type, "OnStopLineShown", "stop line type");
    auto resultName = TableName(StopLineResultNames, result, "OnStopLineShown", "stop line result");
    if (!typeName || !resultName) return;
    SendEvent("stop_line_shown", {{"name", name}, {"type", *typeName}, {"result", *resultName}});
}

void GameAnalyticsService::OnMainQuestEnded(Data::MainQuestType subtype, std::string_view title,
                                            QuestResultType result) {
    auto name = QuestTypeOrWarn(subtype, "OnMainQuestEnded");
    if (!name) return;
    std::string_view text = "completed";
    switch (result) {
        case QuestResultType::Completed: text = "completed"; break;
        case QuestResultType::Failed: text = "failed"; break;
        case QuestResultType::Accepted: text = "accepted"; break;
        case QuestResultType::Declined: text = "declined"; break;
    }
    SendEvent("quest_ended", {{"type", "main"}, {"subtype", *name}, {"title", title}, {"result", text}});
}

void GameAnalyticsService::OnQuestPending(std::string_view type) { SendEvent("quest_pending", {{"type", type}}); }

void GameAnalyticsService::OnClickMainQuestInfo(Data::MainQuestType subtype, std::string_view title) {
    auto name = QuestTypeOrWarn(subtype, "OnClickMainQuestInfo");
    if (!name) return;
    SendEvent("quest_info_clicked", {{"type", "main"}, {"subtype", *name}, {"title", title}});
}

void GameAnalyticsService::HardSpent(std::string_view actionGroup, std::string_view objectName, int32_t amount) {
    Hard("spent", actionGroup, objectName, amount);
}

void GameAnalyticsService::HardGet(std::string_view actionGroup, std::string_view objectName, int32_t amount) {
    Hard("get", actionGroup, objectName, amount);
}

void GameAnalyticsService::AppendTaskFields(CallbackParams& parameters) const {
    parameters.emplace_back("is_line", _advertisementIsStation ? "0" : "1");
    if (_advertisementIsStation) {
        parameters.emplace_back("station_num", Decimal(_advertisementNumber));
        parameters.emplace_back("station_lvl", Decimal(_advertisementLevel));
    } else {
        parameters.emplace_back("line_num", Decimal(_advertisementNumber));
    }
}

void GameAnalyticsService::Hard(std::string_view action, std::string_view actionGroup, std::string_view objectName,
                                int32_t amount) {
    int32_t balance = 0;
    if (_gemsBalance)
        balance = _gemsBalance();
    else
        Engine::Log::Warning("[GameAnalyticsService] Gem report before the wallet was handed over; balance sent as 0");
    CallbackParams parameters = {{"get_spent", std::string(action)},
                                 {"action_group", std::string(actionGroup)},
                                 {"object_name", std::string(objectName)},
                                 {"hard_balance", Decimal(balance)},
                                 {"hard_delta", Decimal(amount)}};
    if (objectName == "get_free_resources" || objectName == "skip_timer") AppendTaskFields(parameters);
    SendAttribution("hard", std::move(parameters));
    SendEvent("hard", {{"action", action},
                       {"action_group", actionGroup},
                       {"place", objectName},
                       {"amount", amount},
                       {"gems_total", balance}});
}

void GameAnalyticsService::OnLevelStart(int32_t generalLevel, int32_t level, std::string_view locationKey) {
    SendEvent("level_start",
              {{"level_number", generalLevel}, {"level_name", fmt::format("{:02}_{}", level, Lower(locationKey))}});
    Flush();
}

void GameAnalyticsService::OnLevelFinish(int32_t generalLevel, int32_t level, int32_t seconds,
                                         std::string_view locationKey) {
    SendEvent("level_finish", {{"level_number", generalLevel},
                               {"level_name", fmt::format("{:02}_{}", level, Lower(locationKey))},
                               {"time", seconds}});
    Flush();
}

void GameAnalyticsService::OnActivateBooster(Data::BoosterType type) {
    SendEvent("activate_ads_booster", {{"type", Engine::EnumName(type)}});
}

void GameAnalyticsService::OnTakeAdsMoney(int32_t amount) { SendEvent("take_ads_money", {{"amount", amount}}); }

void GameAnalyticsService::OnStationUpgrade(StationID station, int32_t level) {
    auto name = StationOrWarn(station, "OnStationUpgrade");
    if (!name) return;
    SendEvent("station_upgrade", {{"station", *name}, {"station_level", level}});
}

void GameAnalyticsService::OnStarCollect(StationID station, int32_t count, int32_t total, int32_t max,
                                         int32_t buildingId) {
    auto name = StationOrWarn(station, "OnStarCollect");
    if (!name) return;
    SendEvent("star_collect",
              {{"count", count}, {"total", total}, {"max", max}, {"place", *name + "_" + Decimal(buildingId)}});
}

void GameAnalyticsService::OnDepotPass(bool stopped, std::string_view name) {
    SendEvent("depot_pass", {{"result", stopped ? "stop" : "pass"}, {"name", name}});
}

void GameAnalyticsService::OnRailwayCrossingPassed(std::string_view crossingId, Data::RailwayCrossingPassedResult result) {
    using R = Data::RailwayCrossingPassedResult;
    const char* text = result == R::SuccessLucky ? "success_lucky" : result == R::FailAccident ? "fail_accident" : "success_stopped";
    SendEvent("railway_crossing_passed", {{"name", crossingId}, {"result", text}});
}

void GameAnalyticsService::OnNoAdsShow(bool userClick) {
    SendEvent("no_ads_details_show", {{"action", userClick ? "user_click" : "after_interstitial"}});
}

void GameAnalyticsService::OnPurchaseProduct(std::string_view storeProductId, std::string_view orderId,
                                             std::string_view currency, double price, std::string_view context) {
    SendEvent("payment_succeed", {{"inapp_id", storeProductId},
                                  {"order_id", orderId},
                                  {"currency", currency},
                                  {"price", static_cast<float>(price)},
                                  {"inapp_type", "noads"},
                                  {"purchase_context", context}});
    Engine::EventAnalyticsSdk::ReportRevenue(PriceMicros(price), currency, storeProductId);

    Engine::Json::Value parameters = Engine::Json::Value::object();
    parameters["order_id"] = std::string(orderId);
    parameters["order_name"] = std::string(storeProductId);
    parameters["currency"] = "USD";
    SendRevenueAllPurchase(std::move(parameters), price * RevenueFactor, std::string(currency)).Forget();
}

std::string GameAnalyticsService::CurrencyRequestUrl(std::string_view baseUrl, std::string_view accessKey,
                                                     std::string_view from, double amount) {
    std::string url(baseUrl);
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/convert?access_key=" + Escaped(accessKey) + "&from=" + Escaped(from) + "&to=USD&amount=" +
           Escaped(fmt::format("{}", amount));
    return url;
}

std::optional<double> GameAnalyticsService::ParseCurrencyResponse(std::string_view text) {
    const auto answer = Engine::Json::Value::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return std::nullopt;
    const auto success = answer.find("success");
    const auto result = answer.find("result");
    if (success == answer.end() || !success->is_boolean() || !success->get<bool>()) return std::nullopt;
    if (result == answer.end() || !result->is_number()) return std::nullopt;
    return result->get<double>();
}

Engine::Task<void> GameAnalyticsService::SendRevenueAllPurchase(Engine::Json::Value parameters, double amount,
                                                                std::string currency) {
    double value = amount;
    if (currency != "USD") {
        const std::string base = Engine::ServiceSettings::GetString({"Currency", "BaseUrl"});
        const std::string key = Engine::ServiceSettings::GetString({"Currency", "AccessKey"});
        if (!base.empty()) {
            // Nothing of the scene is held: an answer after a scene change still logs its event.
            const auto answer =
                co_await Engine::Net::WebClient::Get(CurrencyRequestUrl(base, key, currency, amount), CurrencyTimeoutSeconds);
            if (answer.IsSuccess()) {
                if (auto converted = ParseCurrencyResponse(answer.Body)) {
                    value = *converted;
                } else {
                    Engine::Log::Warning("[GameAnalyticsService] The currency service's answer is not a conversion; "
                                         "RevenueAll keeps the amount in {}", currency);
                }
            } else {
                Engine::Log::Debug("[GameAnalyticsService] No currency conversion from {}: {}",
                                   Engine::Net::RedactUrl(base), answer.Error);
            }
        }
    }
    parameters["value"] = value;
    Engine::RevenueAnalyticsSdk::LogEvent("RevenueAll", parameters);
}

void GameAnalyticsService::OnPurchaseProductAttribution(std::string_view storeProductId, std::string_view orderId,
                                                        std::string_view purchaseToken, double price,
                                                        std::string_view currency) {
    Engine::AttributionSdk::Event event;
    event.Token = Engine::ServiceSettings::GetString({"Attribution", "Tokens", "purchase_revenue"});
    event.Name = "purchase_revenue";
    event.Revenue = price * RevenueFactor;
    event.Currency = std::string(currency);
    event.CallbackParameters = {{"order_id", std::string(orderId)}, {"order_name", std::string(storeProductId)}};
    AttributionValidationHelper::SendAttributionEvent(std::move(event), storeProductId, purchaseToken);
}

void GameAnalyticsService::OnGameSettingsChanged(std::string_view setting, bool on) {
    std::string type;
    if (setting == "Music") type = "music";
    else if (setting == "Sounds") type = "sound";
    else if (setting == "Haptics") type = "vibration";
    else type = std::string(setting) + "_settings_prm";
    SendEvent("game_settings_changed", {{"type", type}, {"result", on ? "enable" : "disable"}});
}

void GameAnalyticsService::OnLocationsMenuItemClicked(Data::LocationID item, bool visible) {
    SendEvent("locations_map_menu_item_clicked", {{"item", Engine::EnumName(item)}, {"visible", visible}});
}

void GameAnalyticsService::OnReverseToggled(bool reverse) { SendEvent("reverse_toggled", {{"reverse", reverse}}); }

void GameAnalyticsService::OnPathSelected(std::string_view name, std::string_view direction, std::string_view currentName,
                                          bool isManual, bool isManualBefore) {
    SendEvent("path_selected", {{"name", name},
                                {"direction", direction},
                                {"current_name", currentName},
                                {"is_manual", isManual},
                                {"is_manual_before", isManualBefore}});
}

void GameAnalyticsService::OnSkipTimerClick(std::string_view placeId) {
    SendEvent("skip_timer_click", {{"place_id", placeId}});
}

void GameAnalyticsService::OnGetResourcesClick(std::string_view placeId) {
    SendEvent("get_resources_click", {{"place_id", placeId}});
}

void GameAnalyticsService::OnResourceInfoClick(std::string_view resource) {
    SendEvent("resource_info_click", {{"resource", resource}});
}

void GameAnalyticsService::OpenAdsButtonWindow(std::string_view type) {
    SendEvent("open_ads_button_window", {{"type", type}});
}

void GameAnalyticsService::AbDataReceived(std::string_view name, std::string_view group) {
    SendEvent("ab_data", {{"name", name}, {"group", group}});
}

void GameAnalyticsService::RateUsShow(bool like) { SendEvent("rate_us_show", {{"rate", like ? "like" : "dislike"}}); }

void GameAnalyticsService::OnSkipRewardedVideo(std::string_view placement) {
    SendEvent("skip_rewarded_video", {{"placement", placement}});
    Advertisement(true, placement, true);
}

namespace {
std::string_view AdKind(Ads::AdsType type) { return type == Ads::AdsType::Rewarded ? "rewarded" : "interstitial"; }
constexpr std::string_view AdPlatform = "mediation";
}  // namespace

void GameAnalyticsService::OnAdsAvailable(Ads::AdsType type, bool isAvailable, std::string_view placement) {
    SendEvent("video_ads_available", {{"ad_type", AdKind(type)},
                                      {"placement", placement},
                                      {"result", isAvailable ? "success" : "not_available"},
                                      {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

void GameAnalyticsService::OnShowAdsButton(std::string_view rewardType, std::string_view placement) {
    SendEvent("show_ads_button", {{"reward_type", rewardType}, {"placement", placement}});
}

void GameAnalyticsService::OnAdsStarted(Ads::AdsType type, bool isStarted, std::string_view placement) {
    SendEvent("video_ads_started", {{"ad_type", AdKind(type)},
                                    {"placement", placement},
                                    {"result", isStarted ? "start" : "cancel"},
                                    {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

void GameAnalyticsService::OnAdsWatch(Ads::AdsType type, bool isWatched, bool isClicked, std::string_view placement) {
    SendEvent("video_ads_watch", {{"ad_type", AdKind(type)},
                                  {"placement", placement},
                                  {"result", !isWatched ? "canceled" : isClicked ? "clicked" : "watched"},
                                  {"connection", Engine::Net::WebClient::IsNetworkReachable()}});
}

void GameAnalyticsService::OnAdsPaid(Ads::AdsType type, double revenue, std::string_view placement,
                                     std::string_view networkName, std::string_view adUnit) {
    Engine::EventAnalyticsSdk::ReportAdRevenue(revenue, "USD", placement, AdKind(type));
    Advertisement(type == Ads::AdsType::Rewarded, placement, false);
    Engine::AttributionSdk::TrackAdRevenue({std::string(AdPlatform), revenue, "USD", std::string(networkName),
                                            std::string(adUnit), std::string(placement)});
    Engine::Json::Value parameters = Engine::Json::Value::object();
    parameters["ad_platform"] = std::string(AdPlatform);
    parameters["ad_source"] = std::string(networkName);
    parameters["ad_unit_name"] = std::string(adUnit);
    parameters["ad_format"] = std::string(AdKind(type));
    parameters["value"] = revenue;
    parameters["currency"] = "USD";
    for (const char* name : {"ad_impression", "RevenueAdv", "RevenueAll"})
        Engine::RevenueAnalyticsSdk::LogEvent(name, parameters);
}

void GameAnalyticsService::ShopOpen(std::string_view context) { SendEvent("shop_open", {{"context", context}}); }

void GameAnalyticsService::NotEnoughGemsOpen() { SendEvent("not_enough_gems_open", {}); }

void GameAnalyticsService::LateRemoteConfigReceived() { SendEvent("late_remote_config_received", {}); }

void GameAnalyticsService::Automode(std::string_view type, bool on, int32_t seconds) {
    SendAttribution("auto_mode", {{"status", on ? "on" : "off"}, {"time", Decimal(seconds)}});
    SendEvent("idle_mode", {{"type", type}, {"action", on ? "on" : "off"}, {"time", seconds}});
}

void GameAnalyticsService::TrainSkin(std::string_view action, std::string_view skin) {
    SendAttribution("skin", {{"status", std::string(action)}, {"name", std::string(skin)}});
    SendEvent("skin", {{"action", action}, {"skin", skin}});
}

void GameAnalyticsService::SkinMenuClick() { SendEvent("skin_menu_click", {}); }

void GameAnalyticsService::SkinItemClick(std::string_view skin, bool unlocked) {
    SendEvent("skin_item_click", {{"skin", skin}, {"unlocked", unlocked}});
}

void GameAnalyticsService::TimeWarp(int32_t minutes) {
    const std::string name = "time_warp_" + Decimal(minutes);
    SendAttribution("time_warp", {{"name", name}});
    SendEvent("time_warp_use", {{"name", name}});
}

void GameAnalyticsService::LeaderboardEvent(std::string_view status, Data::LeaderboardEventId id,
                                            std::optional<int32_t> points, std::optional<int32_t> place) {
    const std::string name = Engine::EnumName(id);
    CallbackParams attribution = {{"status", std::string(status)}, {"name", name}};
    if (points) attribution.emplace_back("points", Decimal(*points));
    if (place) attribution.emplace_back("place", Decimal(*place));
    SendAttribution("leaderboard", std::move(attribution));
    if (points && place)
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}, {"points", *points}, {"place", *place}});
    else if (points)
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}, {"points", *points}});
    else
        SendEvent("leaderboard_event", {{"status", status}, {"name", name}});
}

void GameAnalyticsService::LeaderboardEventUnlock(Data::LeaderboardEventId id, int32_t points) {
    LeaderboardEvent("unlock", id, points, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventStart(Data::LeaderboardEventId id, int32_t points) {
    LeaderboardEvent("start", id, points, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventComplete(Data::LeaderboardEventId id, int32_t points, int32_t place) {
    LeaderboardEvent("complete", id, points, place);
}

void GameAnalyticsService::LeaderboardEventMilestone(Data::LeaderboardEventId id, int32_t milestone) {
    LeaderboardEvent("milestones_" + Decimal(milestone), id, std::nullopt, std::nullopt);
}

void GameAnalyticsService::LeaderboardEventClick(std::string_view phase) {
    SendEvent("leaderboard_event_click", {{"phase", phase}});
}

// ---------------------------------------------------------------- attribution events

// Only a first-cycle key names a location exactly; "Green" has no arrival event.
void GameAnalyticsService::SendMarketingEventLocation(std::string_view location) {
    for (auto name : ARRIVAL_LOCATIONS)
        if (name == location) {
            SendAttribution("arrival_" + std::string(name));
            return;
        }
}

void GameAnalyticsService::Advertisement(bool rewarded, std::string_view placement, bool free) {
    CallbackParams parameters = {{"type", rewarded ? "rewarded" : "interstitial"},
                                 {"placement", std::string(placement)},
                                 {"if_free", free ? "1" : "0"}};
    if (placement == "instant_upgrade" || placement == "get_free_resources" || placement == "skip_timer")
        AppendTaskFields(parameters);
    SendAttribution("advertisement", std::move(parameters));
}

void GameAnalyticsService::LocationStatusChanged(std::string_view status) {
    SendAttribution("location_status", {{"status", std::string(status)}});
}

void GameAnalyticsService::LevelUpdate() {
    SendAttribution("level_update");
    CheckMarketingLocationLevelEvents();
}

void GameAnalyticsService::CheckMarketingLocationLevelEvents() {
    if (!_location) return;
    const std::string& key = *_location;
    if (key == "Green") {
        if (_level >= 2 && _level <= 4) SendAttribution("level_Green_" + Decimal(_level));
        return;
    }
    for (std::string_view name : {"Zen", "Minecraft", "USA", "Dreamland", "SouthAmerica"})
        if (key == name) {
            if (_level == 5) SendAttribution("level_" + key + "_5");
            return;
        }
    if (key == "BackToSchool" && _level == 4) SendAttribution("level_BackToSchool_4");
}

void GameAnalyticsService::QuestUpdate(const CallbackParams& parameters) { SendAttribution("quest", parameters); }

void GameAnalyticsService::QuestStart() { QuestUpdate({{"status", "start"}, {"type", "simple"}}); }

void GameAnalyticsService::QuestComplete() { QuestUpdate({{"status", "complete"}, {"type", "simple"}}); }

void GameAnalyticsService::QuestEvent(std::string_view status, std::optional<std::string_view> loseReason,
                                      int32_t elapsed, int32_t total, int32_t attempt) {
    CallbackParams parameters = {{"status", std::string(status)}, {"type", "event"}};
    if (loseReason) parameters.emplace_back("lose_reason", std::string(*loseReason));
    parameters.emplace_back("time_now", Decimal(elapsed));
    parameters.emplace_back("time_total", Decimal(total));
    parameters.emplace_back("try_num", Decimal(attempt));
    QuestUpdate(parameters);
}

void GameAnalyticsService::QuestEventStart(int32_t elapsed, int32_t total, int32_t attempt) {
    QuestEvent("start", std::nullopt, elapsed, total, attempt);
}

void GameAnalyticsService::QuestEventLoseTimer(int32_t elapsed, int32_t total, int32_t attempt) {
    QuestEvent("lose_timer", "time_end", elapsed, total, attempt);
}

void GameAnalyticsService::QuestEventLoseMiniGame(int32_t elapsed, int32_t total, int32_t attempt) {
    QuestEvent("lost_minigame", "minigame_fail", elapsed, total, attempt);
}

void GameAnalyticsService::QuestEventCompleteTimer(int32_t elapsed, int32_t total, int32_t attempt) {
    QuestEvent("complete_timer", std::nullopt, elapsed, total, attempt);
}

void GameAnalyticsService::QuestEventCompleteMiniGame(int32_t elapsed, int32_t total, int32_t attempt) {
    QuestEvent("complete_minigame", std::nullopt, elapsed, total, attempt);
}

void GameAnalyticsService::UpgradeTrain(std::string_view param, int32_t level, std::string_view source) {
    SendAttribution("train_upgrade",
                    {{"param", std::string(param)}, {"level", Decimal(level)}, {"source", std::string(source)}});
}

void GameAnalyticsService::UpgradeStation(StationID station, int32_t level) {
    if (!Engine::IsDefined(station)) {
        Engine::Log::Warning("[GameAnalyticsService] UpgradeStation: station {} is not a station; report skipped",
                             static_cast<int32_t>(station));
        return;
    }
    SendAttribution("station_upgrade", {{"station", Engine::EnumName(station)}, {"level", Decimal(level)}});
    if (level == 1) SendAttribution("first_station_level");
}

void GameAnalyticsService::ReceiveAbData() { SendAttribution("ab_data"); }

void GameAnalyticsService::TutorialStart() { SendAttribution("tutorial_start"); }

void GameAnalyticsService::TutorialComplete() { SendAttribution("tutorial_complete"); }

void GameAnalyticsService::SendTutorial(bool start, std::string_view name) {
    SendAttribution("tutorial", {{"status", start ? "start" : "complete"}, {"tutorial_name", std::string(name)}});
}

void GameAnalyticsService::PurchaseMarketingEvent(std::string_view role) { SendAttribution(role); }

}  // namespace Game::Runtime::Services::Analytics
