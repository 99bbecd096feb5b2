/*
 * Passes the train stats whole between the saved state and their provider.
 */
#include "frame/save/TrainStatsSaveLoadProvider.h"
#include "frame/save/AssignUnlessSame.h"

namespace Game::Runtime::Services::SaveLoad {

void TrainStatsSaveLoadProvider::LoadData(Data::GameStateData& state) {
    // No default here: an absent map is passed on as absent.
    _provider.SetData(state.TrainStats);
}

void TrainStatsSaveLoadProvider::SaveData(Data::GameStateData& state) {
    AssignUnlessSame(state.TrainStats, _provider.GetData());
}

}  // namespace Game::Runtime::Services::SaveLoad
