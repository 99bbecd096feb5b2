/*
 * Gives the location quests to their provider at load; saving copies them back unless the provider
 * returns the state's own object.
 */
#include "frame/save/QuestSaveLoadProvider.h"
#include "frame/save/AssignUnlessSame.h"

namespace Game::Runtime::Services::SaveLoad {

void QuestSaveLoadProvider::LoadData(Data::GameStateData& state) {
    _provider.SetData(state.LocationQuests);
}

void QuestSaveLoadProvider::SaveData(Data::GameStateData& state) {
    AssignUnlessSame(state.LocationQuests, _provider.GetData());
}

}  // namespace Game::Runtime::Services::SaveLoad
