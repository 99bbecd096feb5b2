#pragma once
// Collects the quads and triangles of a canvas, one item per graphic and texture, then batches
// them into draw commands: an item joins the latest earlier command with the same texture, clip
// and material unless it overlaps something drawn after that command, so a HUD of many widgets
// comes out as a few commands while overlaps still draw in hierarchy order.
#include "platform/render/UiDrawList.h"

#include <glm/glm.hpp>

#include <vector>

namespace Engine::Ui {

class UiMesh {
public:
    struct State {
        const Engine::Texture* Texture = nullptr;
        bool AlphaFromRed = false;
        bool Grayscale = false;
        bool Additive = false;
        glm::ivec4 Clip{0, 0, -1, -1};
        bool operator==(const State&) const = default;
    };

    void Clear();
    // The clip of everything begun from now on (screen pixels x, y, w, h; w < 0: none).
    void SetClip(glm::ivec4 clip) { _clip = clip; }
    // Everything added until the next Begin goes to one item drawn with `state`, placed by `world`
    // (local units to canvas world space) and faded by `alpha`.
    void Begin(const State& state, const glm::mat4& world, float alpha);
    // Local corners, y up: x0,y0 bottom-left to x1,y1 top-right; uv u0,v0 (top) to u1,v1.
    void Quad(glm::vec4 rect, glm::vec4 uv, glm::vec4 color);
    uint32_t Vertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);

    void Flush(UiDrawList& out) const;
    size_t ItemCount() const { return _items.size(); }

    static uint32_t Pack(glm::vec4 color);

private:
    struct Item {
        State Key;
        glm::vec4 Bounds{1e30f, 1e30f, -1e30f, -1e30f};  // screen pixels, y down
        uint32_t FirstVertex = 0, VertexCount = 0;
        uint32_t FirstIndex = 0, IndexCount = 0;
    };
    Item* Current();

    std::vector<UiVertex> _vertices;
    std::vector<uint32_t> _indices;  // relative to the item's first vertex
    std::vector<Item> _items;
    State _state;
    glm::ivec4 _clip{0, 0, -1, -1};
    glm::mat4 _world{1.0f};
    float _alpha = 1.0f;
    bool _open = false;
    float _screenHeight = 0.0f;
};

}  // namespace Engine::Ui
