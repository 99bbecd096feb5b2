/*
 * Ties the boosters section of the saved state to its data provider through the common load and
 * save interface.
 */
#pragma once
#include "frame/providers/BoosterDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class BoosterDataSaveLoadProvider final : public ISaveLoader {
public:
    explicit BoosterDataSaveLoadProvider(Data::Providers::BoosterDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // Not owned; the provider must outlive this object.
    Data::Providers::BoosterDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
