/*
 * Development settings: three switches that are off unless the data turns them on, and a starting
 * amount of money.
 */
#pragma once
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct DebugConfig {
    bool IsCheatMoney = false;
    bool IsSkipTutor = false;
    bool IsShowGameAnalyticsInConsole = false;
    int32_t StartMoneyAmount = 1000;

    RAILTRIP_FIELDS(DebugConfig, IsCheatMoney, IsSkipTutor, IsShowGameAnalyticsInConsole, StartMoneyAmount)
};

}  // namespace Game::Runtime::Data::Configs
