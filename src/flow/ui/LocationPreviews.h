#pragma once
// The pictures of the locations (the map's cards, the location card, the welcome and level-up
// windows): a little landscape of each location, sky, hills and ground in the location's
// colours with the rails running through. A picture the atlas holds already under the configured
// name is used as it is; otherwise it is painted once under that name.
#include "frame/types/LocationID.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::UI {

class LocationPreviews {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 180;

    // Null (with one log line from the atlas) only when the atlas is full.
    static const Engine::Sprite* Get(const std::string& spriteName, Data::LocationID id);
    // A square cut of the same picture inside its rim (a little right of the middle, where the
    // sun is), for small square places. No room of the atlas is taken: it reads the picture's.
    static const Engine::Sprite* GetSquare(const std::string& spriteName, Data::LocationID id);
    // A picture painted (or loaded) before under that name; null when there is none.
    static const Engine::Sprite* Find(const std::string& spriteName);
    // The ground colour of a location (greys for the placeholder of locations to come).
    static glm::vec4 GroundColor(Data::LocationID id);
};

}  // namespace Game::Runtime::UI
