/*
 * Links the current location of the saved state to the player statistics provider, for both
 * loading and saving.
 */
#pragma once
#include "frame/providers/PlayerStatsDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class PlayerStatsSaveLoadProvider final : public ISaveLoader {
public:
    explicit PlayerStatsSaveLoadProvider(Data::Providers::PlayerStatsDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // Borrowed, not owned; it has to outlive this object.
    Data::Providers::PlayerStatsDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
