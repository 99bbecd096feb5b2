#pragma once
#include <cstdint>

namespace Engine {

// What the last frame cost.
struct RenderStats {
    uint32_t DrawCalls = 0;
    uint64_t Triangles = 0;
    uint32_t Cameras = 0;
    uint32_t UiCommands = 0;
};

}  // namespace Engine
