// The attribution back-end's events: arrivals, ads, levels, quests, upgrades, the tutorial and
// purchases.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"
#include "platform/sdk/AttributionSdk.h"

#include <array>

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

namespace {
// Sends events to the attribution back-end through SendAttribution, with the numbers turned to
// text first. The quest reports run down one path: a method fixes the status and perhaps a lose
// reason, QuestEvent builds the fields in order, and QuestUpdate gives the event its name.
// LevelUpdate and the advertisement reports also read state kept in the service, so the location,
// the level and the advertisement fields must be up to date before those calls. Names are compared
// exactly, case included.
constexpr std::array<std::string_view, 10> ARRIVAL_LOCATIONS = {
    "Zen", "Desert", "Minecraft", "Mountains", "Islands", "USA", "Europe", "Dreamland", "BackToSchool", "SouthAmerica"};
}  // namespace

// Only a first-cycle key names a location exactly; "Green" has no arrival event.
void GameAnalyticsService::SendMarketingEventLocation(std::string_view location) {
    // "Desert" sends "arrival_Desert"; a name outside the table leaves the loop and sends nothing.
    for (auto name : ARRIVAL_LOCATIONS)
        if (name == location) {
            SendAttribution("arrival_" + std::string(name));
            return;
        }
}

// OnAdsPaid calls this with free false and OnSkipRewardedVideo with free true, so if_free tells
// the two cases apart.
void GameAnalyticsService::Advertisement(bool rewarded, std::string_view placement, bool free) {
    CallbackParams parameters = {{"type", rewarded ? "rewarded" : "interstitial"},
                                 {"placement", std::string(placement)},
                                 {"if_free", free ? "1" : "0"}};
    // These three placements also carry the station or line fields, read from the service's stored
    // state at this moment. Other placements go out with the three fields above alone.
    if (placement == "instant_upgrade" || placement == "get_free_resources" || placement == "skip_timer")
        AppendTaskFields(parameters);
    SendAttribution("advertisement", std::move(parameters));
}

void GameAnalyticsService::LocationStatusChanged(std::string_view status) {
    SendAttribution("location_status", {{"status", std::string(status)}});
}

// The plain event goes first, then the one for the location if the level calls for it. Nothing
// remembers what was sent, so a second call at the same level sends both again.
void GameAnalyticsService::LevelUpdate() {
    SendAttribution("level_update");
    CheckMarketingLocationLevelEvents();
}

void GameAnalyticsService::CheckMarketingLocationLevelEvents() {
    // With no location set there is no key to compare, and the dereference below would be invalid.
    if (!_location) return;
    const std::string& key = *_location;
    if (key == "Green") {
        // Level 3 sends "level_Green_3"; levels 1 and 5 send nothing.
        if (_level >= 2 && _level <= 4) SendAttribution("level_Green_" + Decimal(_level));
        return;
    }
    // These keys report level 5 alone, and by equality: a level that goes from 4 to 6 between two
    // calls sends nothing. The whole key must match, so one with a suffix is passed over.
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

// An absent lose reason leaves its field out instead of sending it empty. QuestEventLoseTimer(60,
// 60, 2) gives status "lose_timer", type "event", lose_reason "time_end", time_now 60, time_total
// 60 and try_num 2.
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
    // The check stands before EnumName, so a number outside the enum is logged and dropped, and no
    // event names a station that does not exist.
    if (!Engine::IsDefined(station)) {
        Engine::Log::Warning("[GameAnalyticsService] UpgradeStation: station {} is not a station; report skipped",
                             static_cast<int32_t>(station));
        return;
    }
    SendAttribution("station_upgrade", {{"station", Engine::EnumName(station)}, {"level", Decimal(level)}});
    // Level 1 adds a second event without parameters. Nothing records an earlier one, so it is
    // sent for each station that reaches level 1.
    if (level == 1) SendAttribution("first_station_level");
}

void GameAnalyticsService::ReceiveAbData() { SendAttribution("ab_data"); }

void GameAnalyticsService::TutorialStart() { SendAttribution("tutorial_start"); }

void GameAnalyticsService::TutorialComplete() { SendAttribution("tutorial_complete"); }

void GameAnalyticsService::SendTutorial(bool start, std::string_view name) {
    SendAttribution("tutorial", {{"status", start ? "start" : "complete"}, {"tutorial_name", std::string(name)}});
}

// The role is itself the event's name, and no parameters go with it.
void GameAnalyticsService::PurchaseMarketingEvent(std::string_view role) { SendAttribution(role); }

}  // namespace Game::Runtime::Services::Analytics
