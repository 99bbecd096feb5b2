#include "frame/migrations/MigrationWorker_006.h"

#include <optional>
#include <string>

namespace Game::Runtime::Services::SaveLoad::Migration {

namespace {

// The skin catalogue answers once the customization records give it entries; until then no
// location has a skin of its own.
template <class Collection>
std::optional<std::string> SkinOfLocation(const Collection& collection, Data::LocationID location) {
    if constexpr (requires { collection.GetByLocation(location); }) {
        const auto found = collection.GetByLocation(location);
        if (found) return Engine::EnumName(found->TrainId);
    }
    (void)collection;
    (void)location;
    return std::nullopt;
}

}  // namespace

void MigrationWorker_006::Migrate(const Data::Configs::MainConfig& config, Data::GameStateData& state) {
    if (state.CurrentLocation) {
        // Only an exact member name: a later cycle's key such as "Green_1" has no skin here.
        if (auto location = Engine::ParseEnum<Data::LocationID>(*state.CurrentLocation)) {
            if (auto skin = SkinOfLocation(config.TrainItemsCollectionConfig, *location)) state.EquippedSkin = *skin;
        }
    }
    state.Version = 6;
}

}  // namespace Game::Runtime::Services::SaveLoad::Migration
