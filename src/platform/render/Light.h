#pragma once
// The sun: a directional light shining along its transform's +Z. The first enabled one lights
// the scene and casts the shadows.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class Light : public Component {
public:
    // Intensity 2 is a clear midday sun: a face turned straight to it gets kFullLight * 2 of its
    // colour on top of the ambient light. The locations' suns run from about 1.8 to 2.4.
    static constexpr float kFullLight = 0.5f;

    glm::vec3 Color{1.0f, 0.96f, 0.88f};
    float Intensity = 2.0f;
    bool Shadows = true;
    float ShadowStrength = 0.6f;  // 0: no darkening, 1: black

    // The light the renderer uses this frame (null: ambient only).
    static Light* Sun();
};

}  // namespace Engine
