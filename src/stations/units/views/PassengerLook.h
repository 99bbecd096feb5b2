#pragma once
// The clothes of a location's crowd: a few outfits that suit the place and the shape of the hat
// they wear. The location's passenger template carries one; a passenger picks an outfit of it
// each time it is made.
#include "frame/config/LevelConfig.h"
#include "frame/types/LocationID.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine {
class TemplateLibrary;
}

namespace Game::Runtime::Gameplay::Units {

class PassengerLook final : public Engine::Component {
public:
    struct Outfit {
        glm::vec4 Body;
        glm::vec4 Hat;
        bool HasHat = true;
    };

    std::vector<Outfit> _outfits;
    glm::vec3 _crownScale{1.0f};  // the hat's crown, against the plain cap
    glm::vec3 _brimScale{1.0f};

    // The outfits and hat of a location; Green keeps the plain crowd of the first line.
    static void Dress(PassengerLook& look, Data::LocationID location);
    // One passenger template per location, under the name its map entry gives.
    static void Register(Engine::TemplateLibrary& library, const Data::Configs::LevelConfig& level);

    const Outfit& Pick(int32_t index) const { return _outfits[static_cast<size_t>(index) % _outfits.size()]; }
};

}  // namespace Game::Runtime::Gameplay::Units
