#include "frame/save/PlayerStatsSaveLoadProvider.h"

namespace Game::Runtime::Services::SaveLoad {

void PlayerStatsSaveLoadProvider::LoadData(Data::GameStateData& state) {
    _provider.SetData(state.CurrentLocation);
}

void PlayerStatsSaveLoadProvider::SaveData(Data::GameStateData& state) {
    // The next location's key once a change was asked for, else the current one.
    state.CurrentLocation = _provider.GetData();
}

}  // namespace Game::Runtime::Services::SaveLoad
