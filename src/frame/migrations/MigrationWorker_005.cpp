/*
 * Rewrites three parts of a save in place and stamps it version 5: coins held among a train's
 * resources, features owed for purchases, and the free uses.
 */
#include "frame/migrations/MigrationWorker_005.h"

#include "frame/constants/GameConstants.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace Game::Runtime::Services::SaveLoad::Migration {

using Data::GameConstants;

void MigrationWorker_005::Migrate(const Data::Configs::MainConfig&, Data::GameStateData& state) {
    Engine::Log::Warning("Migrate005");
    if (state.TrainStats) {
        for (auto& [key, train] : *state.TrainStats) {
            // The pointer leads into the resource map, so the amount is copied before the erase.
            // The larger balance wins and the two are not added: Currency 50 with 80 coins gives
            // 80.
            if (const int32_t* coins = train.Resources.TryGet(Data::ResourceType::Coin)) {
                const int32_t amount = *coins;
                train.Resources.erase(Data::ResourceType::Coin);
                train.Currency = std::max(train.Currency, amount);
            }
        }
    }

    if (!state.Purchases) state.Purchases.emplace();
    if (!state.Features) state.Features.emplace();
    for (const auto& product : *state.Purchases) {
        if (product == GameConstants::Purchases::NO_ADS) {
            state.Features->insert("no_ads");
        } else if (product == GameConstants::Purchases::NO_ADS_PASS) {
            state.Features->insert("no_ads");
            state.Features->insert("skip_ads");
        }
    }

    // A save without a completed tutorial keeps its free uses as they were.
    if (state.CompletedTutorials && !state.CompletedTutorials->empty()) {
        if (!state.FreeUses) state.FreeUses.emplace();
        for (auto use : GameConstants::FreeUses::All) state.FreeUses->insert(std::string(use));
    }
    state.Version = 5;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
