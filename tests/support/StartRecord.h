#pragma once
// A start observer for scene tests: the locations the start sequences set up and how often play
// was reached, as the launcher's run report would be told them.
#include "composition/IGameStartObserver.h"

#include <string>
#include <string_view>
#include <vector>

namespace SceneTest {

class StartRecord final : public Game::Runtime::Boot::IGameStartObserver {
public:
    void OnLocationStarting(std::string_view location) override { Locations.emplace_back(location); }
    void OnBuilt() override { ++Builds; }
    void OnPlaying() override { ++Plays; }

    std::vector<std::string> Locations;
    int Builds = 0;
    int Plays = 0;
};

}  // namespace SceneTest
