// The train, the stations and the rails: stops and boardings, upgrades, fuel, stop lines,
// crossings and switches.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

namespace {
// Reports what happens to the train, its stations and the rails, all through SendEvent. A method
// that takes a station first asks StationOrWarn for its name and sends nothing without one, so a
// bad id costs the whole event and not just a field. The three passenger boarding methods share
// BoardingEvent. Stop line reports turn the caller's integers into text through the tables here,
// so the position of an entry is its code.
constexpr std::string_view StopLineTypeNames[] = {"station", "fuel_station", "railway_crossing"};
// Result 0 is "success" and 3 is "skip". Add new results at the end: an entry put in earlier would
// shift the meaning of the numbers that callers already pass.
constexpr std::string_view StopLineResultNames[] = {"success", "fail_before", "fail_after", "skip"};
}  // namespace

void GameAnalyticsService::OnTrainStopedAtStation(StationID station, int32_t capacity, int32_t maxCapacity) {
    auto name = StationOrWarn(station, "OnTrainStopedAtStation");
    // The name may be read only past this check; the same guard stands in each station report
    // below.
    if (!name) return;
    SendEvent("stopped_at_the_station",
              {{"station", *name}, {"train_capacity", capacity}, {"train_max_capacity", maxCapacity}});
}

// Shared body of the boarding reports. Only OnPassengerBoardingAborted gives a progress; for the
// others the field is absent and not 0, so they can't be taken for a boarding aborted at its very
// start.
void GameAnalyticsService::BoardingEvent(std::string_view event, StationID station, bool withConductor,
                                         int32_t units, int32_t maxUnits, std::optional<float> progress) {
    // The event's name stands where other methods give their own, which keeps the three callers
    // apart.
    auto name = StationOrWarn(station, event);
    if (!name) return;
    // A braced list can't leave out an entry on a condition, so the fields are written twice. A
    // field added to one form must be added to the other.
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

// Progress goes out as received; its range is not checked here.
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

// The cost travels under the plain field name "value".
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

// Both levels are sent and the amount taken is left to the reader: 20 and 100 mean 80 was added.
// The station travels as "name" here and in OnFuelStationSkipped, while most station reports call
// it "station".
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

// The branch is sent as its number, so renumbering the enum would change what the index means next
// to events already collected.
void GameAnalyticsService::OnNextRailwayLineOpened(Data::BranchType branch) {
    SendEvent("railway_line_opened", {{"index", static_cast<int32_t>(branch)}});
}

void GameAnalyticsService::OnBuildingCompleted(StationID station, int32_t index) {
    auto name = StationOrWarn(station, "OnBuildingCompleted");
    if (!name) return;
    SendEvent("building_completed", {{"station", *name}, {"index", index}});
}

// Sends "station_upgraded", while OnStationUpgrade sends "station_upgrade" with the same fields.
// The names differ by one letter and are separate events, so keep the two apart when changing
// either.
void GameAnalyticsService::OnStationUpgraded(StationID station, int32_t level) {
    auto name = StationOrWarn(station, "OnStationUpgraded");
    if (!name) return;
    SendEvent("station_upgraded", {{"station", *name}, {"station_level", level}});
}

void GameAnalyticsService::OnStopLineShown(std::string_view name, int32_t type, int32_t result) {
    // Both lookups run before the test, so a bad type does not keep a bad result from being looked
    // up too. If either has no name the event is dropped. Type 1 with result 2 gives
    // "fuel_station" and "fail_after".
    auto typeName = TableName(StopLineTypeNames, type, "OnStopLineShown", "stop line type");
    auto resultName = TableName(StopLineResultNames, result, "OnStopLineShown", "stop line result");
    if (!typeName || !resultName) return;
    SendEvent("stop_line_shown", {{"name", name}, {"type", *typeName}, {"result", *resultName}});
}

void GameAnalyticsService::OnStationUpgrade(StationID station, int32_t level) {
    auto name = StationOrWarn(station, "OnStationUpgrade");
    if (!name) return;
    SendEvent("station_upgrade", {{"station", *name}, {"station_level", level}});
}

// The station and the building are joined into one place field: a station named Depot with
// building 4 gives "Depot_4". The counts are sent as given, with no check that total stays within
// max.
void GameAnalyticsService::OnStarCollect(StationID station, int32_t count, int32_t total, int32_t max,
                                         int32_t buildingId) {
    auto name = StationOrWarn(station, "OnStarCollect");
    if (!name) return;
    SendEvent("star_collect",
              {{"count", count}, {"total", total}, {"max", max}, {"place", *name + "_" + Decimal(buildingId)}});
}

// The flag becomes the text "stop" or "pass", not a boolean field.
void GameAnalyticsService::OnDepotPass(bool stopped, std::string_view name) {
    SendEvent("depot_pass", {{"result", stopped ? "stop" : "pass"}, {"name", name}});
}

void GameAnalyticsService::OnRailwayCrossingPassed(std::string_view crossingId, Data::RailwayCrossingPassedResult result) {
    using R = Data::RailwayCrossingPassedResult;
    // Only SuccessLucky and FailAccident are tested for. Any other value, even one added to the
    // enum later, is reported as "success_stopped", so a new result needs its own case here.
    const char* text = result == R::SuccessLucky ? "success_lucky" : result == R::FailAccident ? "fail_accident" : "success_stopped";
    SendEvent("railway_crossing_passed", {{"name", crossingId}, {"result", text}});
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

}  // namespace Game::Runtime::Services::Analytics
