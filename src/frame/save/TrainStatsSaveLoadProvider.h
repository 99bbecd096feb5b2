/*
 * Lets SaveLoadManager load and save the train stats as the fourth of its loaders.
 */
#pragma once
#include "frame/providers/TrainStatsDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class TrainStatsSaveLoadProvider final : public ISaveLoader {
public:
    explicit TrainStatsSaveLoadProvider(Data::Providers::TrainStatsDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // Not owned; SaveLoadManager::Dispose may still call SaveData, so the provider must outlive
    // that.
    Data::Providers::TrainStatsDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
