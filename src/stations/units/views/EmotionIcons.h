#pragma once
// The faces of the emotion icons, painted once into the default atlas as "emotion/<name>".
#include "stations/units/views/UnitEmotionType.h"

#include <string>

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::Gameplay::Units {

class EmotionIcons {
public:
    static void Install();
    static std::string SpriteName(UnitEmotionType type);
    // The face of a type; null when it could not be painted.
    static const Engine::Sprite* Get(UnitEmotionType type);
};

}  // namespace Game::Runtime::Gameplay::Units
