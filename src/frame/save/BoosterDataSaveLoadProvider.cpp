/*
 * Passes the boosters section of the game state to its provider at load and writes the provider's
 * data back at save.
 */
#include "frame/save/BoosterDataSaveLoadProvider.h"

namespace Game::Runtime::Services::SaveLoad {

void BoosterDataSaveLoadProvider::LoadData(Data::GameStateData& state) {
    _provider.SetData(state.Boosters);
}

void BoosterDataSaveLoadProvider::SaveData(Data::GameStateData& state) {
    state.Boosters = _provider.GetData();
}

}  // namespace Game::Runtime::Services::SaveLoad
