/*
 * Gives the saved purchases to their provider at load and replaces them with the provider's data
 * at save.
 */
#include "frame/save/PurchasesDataSaveLoadProvider.h"

namespace Game::Runtime::Services::SaveLoad {

void PurchasesDataSaveLoadProvider::LoadData(Data::GameStateData& state) {
    _provider.SetData(state.Purchases);
}

void PurchasesDataSaveLoadProvider::SaveData(Data::GameStateData& state) {
    state.Purchases = _provider.GetData();
}

}  // namespace Game::Runtime::Services::SaveLoad
