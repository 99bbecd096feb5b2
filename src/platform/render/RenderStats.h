#pragma once
#include <cstdint>

namespace Engine {

// What the last frame cost.
struct RenderStats {
    uint32_t DrawCalls = 0;
    uint64_t Triangles = 0;
    uint32_t Cameras = 0;
    uint32_t UiCommands = 0;
    uint32_t Particles = 0;        // particle and trail quads
    uint32_t ShadowCasters = 0;    // meshes drawn into the shadow map this frame
    bool ShadowMapRedrawn = false;
    uint32_t TextureUploads = 0;   // whole pictures sent to the GPU
    uint32_t TexturePatches = 0;   // parts of pictures sent on their own
};

}  // namespace Engine
