/*
 * Gathers the quads of the visible particle systems and trails into one scratch list, sorts light
 * keys instead of vertices, then copies the quads out in sorted order. Each key holds a quad's
 * depth, its place in the scratch list and the effect it came from. The last pass writes vertices
 * and indices and opens a new run whenever texture, blend mode or kind changes. Every Build starts
 * from emptied lists, so the results describe the latest view only.
 */
#include "platform/particles/EffectBatch.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/TrailRenderer.h"

#include <algorithm>

namespace Engine {
namespace {
// Layer 3 tests bit 8 of the mask; the & 31 keeps the shift within the mask's 32 bits.
bool Seen(const Component& c, uint32_t mask) {
    return c.IsActiveAndEnabled() && (mask & (1u << (c.gameObject().Layer() & 31)));
}
}  // namespace

void EffectBatch::Build(const View& view) {
    _scratch.clear();
    _sources.clear();
    _keys.clear();
    _vertices.clear();
    _indices.clear();
    _runs.clear();

    auto collect = [&](size_t before, Source source) {
        const size_t after = _scratch.size();
        // A trail with a single point and no movement since appends nothing; leaving here avoids
        // dividing by zero quads below.
        if (after == before) return;
        const auto sourceIndex = static_cast<uint32_t>(_sources.size());
        glm::vec3 sum{0.0f};
        for (size_t v = before; v + 3 < after; v += 4) {
            // Corners 0 and 2 are diagonal, so their midpoint is the quad's centre. Dividing v by
            // 4 gives a valid quad number only because each effect appends whole quads.
            const glm::vec3 centre = (_scratch[v].Position + _scratch[v + 2].Position) * 0.5f;
            sum += centre;
            _keys.push_back({glm::dot(centre - view.Position, view.Forward), static_cast<uint32_t>(v / 4), sourceIndex});
        }
        source.Depth = glm::dot(sum / static_cast<float>((after - before) / 4) - view.Position, view.Forward);
        _sources.push_back(source);
    };
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (!system->DrawInWorld || system->ParticleCount() == 0 || !Seen(*system, view.CullingMask)) continue;
        const size_t before = _scratch.size();
        system->FillBillboards(_scratch, view.Right, view.Up);
        collect(before, {system->Texture.get(), system->Additive, false, 0.0f});
    }
    for (const TrailRenderer* trail : TrailRenderer::All()) {
        if (trail->Points().empty() || !Seen(*trail, view.CullingMask)) continue;
        const size_t before = _scratch.size();
        trail->FillRibbon(_scratch, view.Position);
        collect(before, {trail->Texture.get(), trail->Additive, true, 0.0f});
    }
    // Behind the camera is never drawn. Blended effects go first, farthest effect first and each
    // effect's quads farthest first, so they cover what lies behind them; added light does not
    // depend on order, so additive effects follow, grouped by texture into few draws. Equal keys
    // keep the order the effects came in, so a seeded frame draws the same every time.
    _keys.erase(std::remove_if(_keys.begin(), _keys.end(), [](const QuadKey& k) { return k.Depth <= 0.0f; }), _keys.end());
    std::stable_sort(_keys.begin(), _keys.end(), [this](const QuadKey& a, const QuadKey& b) {
        const Source &sa = _sources[a.Source], &sb = _sources[b.Source];
        if (sa.Additive != sb.Additive) return !sa.Additive;
        if (sa.Additive) {
            if (sa.Trail != sb.Trail) return sa.Trail < sb.Trail;
            // std::less gives unrelated pointers a total order, which a plain < does not promise.
            if (sa.Texture != sb.Texture) return std::less<const Engine::Texture*>()(sa.Texture, sb.Texture);
            return false;
        }
        // Whole effects are ordered before their quads: one at depth 10 is drawn entirely before
        // one at depth 9, even where their quads overlap in depth. The index breaks ties so that
        // two equally deep effects don't interleave and split into many runs.
        if (a.Source != b.Source) return sa.Depth != sb.Depth ? sa.Depth > sb.Depth : a.Source < b.Source;
        return a.Depth > b.Depth;
    });

    _vertices.reserve(_keys.size() * 4);
    _indices.reserve(_keys.size() * 6);
    for (const QuadKey& key : _keys) {
        const Source& s = _sources[key.Source];
        if (_runs.empty() || _runs.back().Texture != s.Texture || _runs.back().Additive != s.Additive ||
            _runs.back().Trail != s.Trail)
            _runs.push_back({s.Texture, s.Additive, s.Trail, static_cast<uint32_t>(_indices.size()), 0});
        const auto base = static_cast<uint32_t>(_vertices.size());
        const size_t from = static_cast<size_t>(key.Quad) * 4;
        _vertices.insert(_vertices.end(), _scratch.begin() + static_cast<ptrdiff_t>(from),
                         _scratch.begin() + static_cast<ptrdiff_t>(from + 4));
        // Indices count from the start of the shared vertex list: the second quad gets 4 5 6 and 4
        // 6 7.
        _indices.insert(_indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        _runs.back().IndexCount += 6;
    }
}

}  // namespace Engine
