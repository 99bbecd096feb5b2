#pragma once
// The HUD's menu and mode buttons, as analytics names them.
#include "platform/data/Record.h"

#include <cstdint>

namespace Game::Runtime::UI {

enum class HudButtonType : int32_t { UpgradeTrain = 0, LocationMenu = 1, OrdersMenu = 2, MapOverview = 3, ConductorMenu = 4,
                                     MissionsMenu = 5, SettingsMenu = 6 };
RAILTRIP_ENUM_NAMES(HudButtonType, UpgradeTrain, LocationMenu, OrdersMenu, MapOverview, ConductorMenu, MissionsMenu,
                    SettingsMenu)

}  // namespace Game::Runtime::UI
