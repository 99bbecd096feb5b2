#pragma once
// What the UI toolkit hands the renderer each frame: screen-space triangles in pixels
// (origin top-left, y down), grouped into commands that share a texture, clip and material.
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

struct UiVertex {
    glm::vec2 Position;  // pixels
    glm::vec2 Uv;
    uint32_t Color;      // RGBA8, R in the lowest byte
};

struct UiDrawCommand {
    const Engine::Texture* Texture = nullptr;  // null: plain white
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    glm::ivec4 Clip{0, 0, -1, -1};     // x, y, width, height in pixels; width < 0: no clip
    bool Grayscale = false;
    bool AlphaFromRed = false;         // glyph atlases store coverage in red
    bool Additive = false;             // adds its light onto what is below (glows, sparkles)
};

struct UiDrawList {
    std::vector<UiVertex> Vertices;
    std::vector<uint32_t> Indices;
    std::vector<UiDrawCommand> Commands;
    void Clear() {
        Vertices.clear();
        Indices.clear();
        Commands.clear();
    }
};

}  // namespace Engine
