/*
 * Hands the saved locations to their provider at load; at save, the assignment is skipped if the
 * provider returns that same object.
 */
#include "frame/save/LocationDataSaveLoadProvider.h"

#include "frame/save/AssignUnlessSame.h"

namespace Game::Runtime::Services::SaveLoad {

void LocationDataSaveLoadProvider::LoadData(Data::GameStateData& state) { _provider.SetData(state.Locations); }

void LocationDataSaveLoadProvider::SaveData(Data::GameStateData& state) {
    AssignUnlessSame(state.Locations, _provider.GetData());
}

}  // namespace Game::Runtime::Services::SaveLoad
