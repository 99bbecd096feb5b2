#include "frame/migrations/MigrationWorker_006.h"

namespace Game::Runtime::Services::SaveLoad::Migration {

void MigrationWorker_006::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    if (state.CurrentLocation) {
        // Only an exact member name: a later cycle's key such as "Green_1" has no skin here.
        if (auto location = Engine::ParseEnum<Data::LocationID>(*state.CurrentLocation)) {
            if (const auto* skin = config.TrainItemsCollectionConfig.GetByLocation(*location))
                state.EquippedSkin = Engine::EnumName(skin->TrainId);
        }
    }
    state.Version = 6;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
