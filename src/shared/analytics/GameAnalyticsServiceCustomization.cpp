// The train's skins.
#include "shared/analytics/GameAnalyticsService.h"

#include "shared/analytics/GameAnalyticsValues.h"

namespace Game::Runtime::Services::Analytics {

using namespace Values;
using Data::StationID;

// Reports skin actions and clicks in the skin menu. TrainSkin sends the same pair to both
// back-ends under different field names, status and name for attribution, action and skin for
// SendEvent; the clicks go through SendEvent alone.
void GameAnalyticsService::TrainSkin(std::string_view action, std::string_view skin) {
    SendAttribution("skin", {{"status", std::string(action)}, {"name", std::string(skin)}});
    SendEvent("skin", {{"action", action}, {"skin", skin}});
}

void GameAnalyticsService::SkinMenuClick() { SendEvent("skin_menu_click", {}); }

void GameAnalyticsService::SkinItemClick(std::string_view skin, bool unlocked) {
    SendEvent("skin_item_click", {{"skin", skin}, {"unlocked", unlocked}});
}

}  // namespace Game::Runtime::Services::Analytics
