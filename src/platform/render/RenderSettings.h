#pragma once
// Scene-wide lighting: ambient light, optional distance fog and the reach of the sun's shadows.
#include <glm/glm.hpp>

namespace Engine {

struct RenderSettingsData {
    glm::vec3 AmbientColor{0.62f, 0.68f, 0.78f};
    float AmbientIntensity = 0.55f;
    bool Fog = false;
    glm::vec3 FogColor{0.75f, 0.85f, 0.95f};
    float FogStart = 40.0f;
    float FogEnd = 150.0f;
    float ShadowDistance = 60.0f;  // shadows within this many metres in front of the camera
    int ShadowMapSize = 1024;  // texels a side, 256..4096
    // Whether cameras draw the depth texture the sun's shadows are read from; off, no shadows.
    bool RequiresDepthTexture = true;
};

class RenderSettings {
public:
    static RenderSettingsData& Current() { return s_current; }
    static void Reset() { s_current = RenderSettingsData{}; }

private:
    static inline RenderSettingsData s_current;
};

}  // namespace Engine
