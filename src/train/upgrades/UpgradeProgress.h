#pragma once
// One read-out of the upgrade panel: the value as text and its bar, 0 to 1 (more past a full wagon).
#include <string>

namespace Game::Runtime::Gameplay::UpgradeSystem {

struct UpgradeProgress {
    std::string Text;
    float Progress = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::UpgradeSystem
