#pragma once
// A data folder whose save is that of a player who finished the tutorial in Green: for launcher
// runs that look at the game past its first minutes.
#include "frame/save/Repository.h"
#include "platform/prefs/PlayerPrefs.h"

#include <filesystem>
#include <string>

namespace TestSupport {

inline void SeedTutorialDone(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    if (!Engine::PlayerPrefs::Open(dir.string())) return;
    Engine::PlayerPrefs::SetString(
        Game::Runtime::Services::SaveLoad::Repository::GAME_STATE_KEY,
        R"({"GameStateData":{"Version":6,"CurrentLocation":"Green","CompletedTutorials":["ShowControlTrainStep",)"
        R"("StopTrainAtFirstStationStep","BoardingPassengersStep","TrainUseUpgradeStationStep",)"
        R"("PlayerSelectPathOnCrossroadsStep","ShowLocationMenuWindowStep"]}})");
    Engine::PlayerPrefs::Close();
}

}  // namespace TestSupport
