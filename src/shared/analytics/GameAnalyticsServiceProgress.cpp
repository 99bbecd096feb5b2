// Play and progress: pauses, the tutorial's steps, levels and locations, the HUD's buttons,
// settings and the players' clicks on timers and resources.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

// Reports play, the tutorial, levels, menus and settings, nearly all through SendEvent alone.
// Tutorial steps, level starts and finishes, and location changes are followed by Flush, which has
// to come after the event it is meant to push out. A location change then goes on to the
// attribution arrival event, and Automode reports to both back-ends.
void GameAnalyticsService::OnGamePaused(bool isPaused) { SendEvent("game_paused", {{"is_paused", isPaused}}); }

void GameAnalyticsService::OnStartTutorialStep(std::string_view step) {
    SendEvent("tutorial_started", {{"step", step}});
    Flush();
}

void GameAnalyticsService::OnTutorialStepCompleted(std::string_view step) {
    SendEvent("tutorial_completed", {{"step", step}});
    Flush();
}

void GameAnalyticsService::OnGeneralLevelReached() { SendEvent("level_reached", {}); }

void GameAnalyticsService::OnLocationExitOpened() { SendEvent("location_exit_opened", {}); }

void GameAnalyticsService::OnLocationSwitched(std::string_view from, std::string_view to, std::string_view source) {
    SendEvent("location_changed", {{"location_from", from}, {"location_to", to}, {"source", source}});
    Flush();
    // Only a name in the arrival table sends anything more: a switch to "Zen" adds "arrival_Zen",
    // a switch to "Green" adds nothing.
    SendMarketingEventLocation(to);
}

void GameAnalyticsService::OnOverviewButtonClicked() { SendEvent("overview_button_clicked", {}); }

void GameAnalyticsService::OnLocationMenuButtonClicked() { SendEvent("locations_button_clicked", {}); }

void GameAnalyticsService::HudButtonClicked(UI::HudButtonType button) {
    // The event's name is built from the button, so a short name of "map" gives
    // "map_button_clicked", and changing a short name changes the event.
    SendEvent(GetHudButtonShortName(button) + "_button_clicked", {});
}

void GameAnalyticsService::OnLevelStart(int32_t generalLevel, int32_t level, std::string_view locationKey) {
    // Level 3 in "Zen" gives the name "03_zen". Two digits keep names in number order up to 99;
    // level 100 is printed whole. The general level travels apart, as level_number.
    SendEvent("level_start",
              {{"level_number", generalLevel}, {"level_name", fmt::format("{:02}_{}", level, Lower(locationKey))}});
    Flush();
}

void GameAnalyticsService::OnLevelFinish(int32_t generalLevel, int32_t level, int32_t seconds,
                                         std::string_view locationKey) {
    // The level name is built just as in OnLevelStart, so a start and its finish can be matched;
    // change the two together.
    SendEvent("level_finish", {{"level_number", generalLevel},
                               {"level_name", fmt::format("{:02}_{}", level, Lower(locationKey))},
                               {"time", seconds}});
    Flush();
}

void GameAnalyticsService::OnGameSettingsChanged(std::string_view setting, bool on) {
    // Three settings have fixed names, and others get a suffix: "Autosave" becomes
    // "Autosave_settings_prm". The match minds case, so "music" would be sent as
    // "music_settings_prm".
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

void GameAnalyticsService::OnSkipTimerClick(std::string_view placeId) {
    SendEvent("skip_timer_click", {{"place_id", placeId}});
}

void GameAnalyticsService::OnGetResourcesClick(std::string_view placeId) {
    SendEvent("get_resources_click", {{"place_id", placeId}});
}

void GameAnalyticsService::OnResourceInfoClick(std::string_view resource) {
    SendEvent("resource_info_click", {{"resource", resource}});
}

// Carries the name and the group, while ReceiveAbData sends an attribution event of the same name
// without fields.
void GameAnalyticsService::AbDataReceived(std::string_view name, std::string_view group) {
    SendEvent("ab_data", {{"name", name}, {"group", group}});
}

void GameAnalyticsService::RateUsShow(bool like) { SendEvent("rate_us_show", {{"rate", like ? "like" : "dislike"}}); }

void GameAnalyticsService::LateRemoteConfigReceived() { SendEvent("late_remote_config_received", {}); }

void GameAnalyticsService::Automode(std::string_view type, bool on, int32_t seconds) {
    // The back-ends get different event names and fields: attribution has the time as text and no
    // type, while "idle_mode" has the type and the time as a number.
    SendAttribution("auto_mode", {{"status", on ? "on" : "off"}, {"time", Decimal(seconds)}});
    SendEvent("idle_mode", {{"type", type}, {"action", on ? "on" : "off"}, {"time", seconds}});
}

}  // namespace Game::Runtime::Services::Analytics
