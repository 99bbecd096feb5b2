/*
 * Joins the purchases section of the saved state to the provider that holds it during play.
 */
#pragma once
#include "frame/providers/PurchasesDataProvider.h"
#include "frame/save/ISaveLoader.h"

namespace Game::Runtime::Services::SaveLoad {

class PurchasesDataSaveLoadProvider final : public ISaveLoader {
public:
    explicit PurchasesDataSaveLoadProvider(Data::Providers::PurchasesDataProvider& provider) : _provider(provider) {}

    void LoadData(Data::GameStateData& state) override;
    void SaveData(Data::GameStateData& state) override;

private:
    // A reference without ownership: the provider must live longer than this object.
    Data::Providers::PurchasesDataProvider& _provider;
};

}  // namespace Game::Runtime::Services::SaveLoad
