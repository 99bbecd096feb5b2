#pragma once
// One entry of the locations map, as the locations map controller hands it to the screen.
#include "frame/types/LocationID.h"

#include <cstdint>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::UI {

struct LocationScrollItemData {
    int32_t AbsoluteIndex = 0;
    Data::LocationID ID = Data::LocationID::Green;
    std::string Name;
    int32_t RequiredLevel = 0;
    int32_t CoinsMultiplier = 1;
    int64_t Coins = 0;
    const Engine::Sprite* TrainIcon = nullptr;
    const Engine::Sprite* Preview = nullptr;
    bool IsShown = false;
    bool IsUnlocked = false;
    bool IsCurrent = false;
    bool IsFinished = false;
    bool IsNextComing = false;
};

}  // namespace Game::Runtime::UI
