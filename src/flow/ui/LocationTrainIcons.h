#pragma once
// The train of each location on the locations map's cards: a picture the atlas holds under the
// configured name is used as it is; otherwise the side view of the location's own train (its
// default skin, as the depot paints it).
#include "frame/types/TrainId.h"

#include <string>

namespace Engine {
struct Sprite;
}

namespace Game::Runtime::UI {

class LocationTrainIcons {
public:
    // Null only when neither picture exists (the atlas was full when the depot's were painted).
    static const Engine::Sprite* Get(const std::string& spriteName, Data::TrainId train);
};

}  // namespace Game::Runtime::UI
