/*
 * Carries the completed tutorials between the saved state and their provider.
 */
#include "frame/save/TutorialSaveLoadProvider.h"

namespace Game::Runtime::Services::SaveLoad {

void TutorialSaveLoadProvider::LoadData(Data::GameStateData& state) {
    // A state without the list gives the provider an empty one.
    _provider.SetData(state.CompletedTutorials.value_or(std::vector<std::string>{}));
}

void TutorialSaveLoadProvider::SaveData(Data::GameStateData& state) {
    state.CompletedTutorials = _provider.GetData();
}

}  // namespace Game::Runtime::Services::SaveLoad
