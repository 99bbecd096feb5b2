#pragma once
// The particles and trails one camera sees, as one vertex list of quads sorted back to front
// (so blended quads cover what lies behind them; additive ones, which need no order, after them
// by texture) and cut into runs that share a texture and a blend mode. The renderer uploads the lists and draws a run per call; the work here is CPU only
// and reuses its buffers, so a steady frame allocates nothing.
#include "platform/particles/BillboardVertex.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class EffectBatch {
public:
    struct Run {
        const Engine::Texture* Texture = nullptr;  // null: the soft dot for particles, plain for trails
        bool Additive = false;
        bool Trail = false;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };
    struct View {
        glm::vec3 Position{0.0f};
        glm::vec3 Forward{0.0f, 0.0f, 1.0f};
        glm::vec3 Right{1.0f, 0.0f, 0.0f};
        glm::vec3 Up{0.0f, 1.0f, 0.0f};
        uint32_t CullingMask = ~0u;  // layers drawn
    };

    // Every enabled particle system drawn in the world and every enabled trail.
    void Build(const View& view);

    const std::vector<BillboardVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Run>& Runs() const { return _runs; }
    size_t QuadCount() const { return _vertices.size() / 4; }

private:
    struct Source {
        const Engine::Texture* Texture;
        bool Additive;
        bool Trail;
        float Depth;  // of the effect's middle along the view
    };
    struct QuadKey {
        float Depth;
        uint32_t Quad;
        uint32_t Source;
    };

    std::vector<BillboardVertex> _scratch;  // as the effects fill them, in effect order
    std::vector<Source> _sources;
    std::vector<QuadKey> _keys;
    std::vector<BillboardVertex> _vertices;  // sorted
    std::vector<uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Engine
