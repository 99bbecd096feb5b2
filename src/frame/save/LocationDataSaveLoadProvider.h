/*
 * Connects the saved locations to their data provider, behind the interface that each part of the
 * saved state implements.
 */
#pragma once
#include "frame/providers/LocationDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class LocationDataSaveLoadProvider final : public ISaveLoader {
public:
    explicit LocationDataSaveLoadProvider(Data::Providers::LocationDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

    int32_t LocationID = 0;

private:
    // Held by reference, so the provider must outlive this object.
    Data::Providers::LocationDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
