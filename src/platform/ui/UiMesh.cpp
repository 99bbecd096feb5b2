/*
 * Gathers triangles in screen pixels and merges them into as few draw commands as the drawing
 * order allows. Begin sets the state, transform and alpha, Vertex and Triangle fill the current
 * item, and Flush sorts the items into batches. Indices stay relative to their item until Flush,
 * so items can be moved into another batch without rewriting them. SetClip has to come before the
 * Begin it should affect.
 */
#include "platform/ui/UiMesh.h"

#include "platform/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

uint32_t UiMesh::Pack(glm::vec4 c) {
    // Clamping keeps a channel from spilling into its neighbour. Red is the lowest byte: (1, 0.5,
    // 0, 1) packs to 0xFF0080FF.
    auto b = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _items.clear();
    _open = false;
    _clip = {0, 0, -1, -1};
}

void UiMesh::Begin(const State& state, const glm::mat4& world, float alpha) {
    _state = state;
    // Replaces any clip the caller put in `state`; SetClip is the only way to set one.
    _state.Clip = _clip;
    _world = world;
    _alpha = alpha;
    _open = false;
    _screenHeight = static_cast<float>(Screen::Height());
}

UiMesh::Item* UiMesh::Current() {
    // The item is made on first use, so a Begin that adds nothing leaves no item behind.
    if (!_open) {
        Item item;
        item.Key = _state;
        item.FirstVertex = static_cast<uint32_t>(_vertices.size());
        item.FirstIndex = static_cast<uint32_t>(_indices.size());
        _items.push_back(item);
        _open = true;
    }
    return &_items.back();
}

uint32_t UiMesh::Vertex(glm::vec2 local, glm::vec2 uv, glm::vec4 color) {
    Item* item = Current();
    const glm::vec4 w = _world * glm::vec4(local, 0.0f, 1.0f);
    // World y goes up and screen y down: at a height of 1080, world y 1000 becomes 80.
    const glm::vec2 screen{w.x, _screenHeight - w.y};
    color.a *= _alpha;
    _vertices.push_back({screen, uv, Pack(color)});
    item->Bounds = {std::min(item->Bounds.x, screen.x), std::min(item->Bounds.y, screen.y),
                    std::max(item->Bounds.z, screen.x), std::max(item->Bounds.w, screen.y)};
    // The returned index counts from the item's first vertex, so it is valid only for triangles
    // added before the next Begin.
    return item->VertexCount++;
}

void UiMesh::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    Item* item = Current();
    _indices.insert(_indices.end(), {a, b, c});
    item->IndexCount += 3;
}

void UiMesh::Quad(glm::vec4 r, glm::vec4 uv, glm::vec4 color) {
    if (color.a * _alpha <= 0.0f || r.z <= r.x || r.w <= r.y) return;
    const uint32_t a = Vertex({r.x, r.y}, {uv.x, uv.w}, color);
    const uint32_t b = Vertex({r.x, r.w}, {uv.x, uv.y}, color);
    const uint32_t c = Vertex({r.z, r.w}, {uv.z, uv.y}, color);
    const uint32_t d = Vertex({r.z, r.y}, {uv.z, uv.w}, color);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void UiMesh::Flush(UiDrawList& out) const {
    out.Clear();
    struct Batch {
        State Key;
        std::vector<size_t> Items;
    };
    std::vector<Batch> batches;
    std::vector<glm::vec4> bounds(_items.size());
    auto overlaps = [](const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    };
    for (size_t i = 0; i < _items.size(); ++i) {
        const Item& item = _items[i];
        // Skipped items never enter a batch, so their unset bounds are never compared.
        if (item.IndexCount == 0) continue;
        glm::vec4 bb = item.Bounds;
        if (item.Key.Clip.z >= 0) {
            const glm::vec4 c{item.Key.Clip.x, item.Key.Clip.y, item.Key.Clip.x + item.Key.Clip.z,
                              item.Key.Clip.y + item.Key.Clip.w};
            bb = {std::max(bb.x, c.x), std::max(bb.y, c.y), std::min(bb.z, c.z), std::min(bb.w, c.w)};
            if (bb.z <= bb.x || bb.w <= bb.y) continue;  // clipped away
        }
        bounds[i] = bb;
        bool placed = false;
        // Walks from the latest batch back. For text, icon, text, the second text passes the icon
        // and joins the first when they do not overlap, giving two commands; when they do, it
        // stays behind the icon's batch and there are three.
        for (size_t b = batches.size(); b-- > 0 && !placed;) {
            // Tested before the overlap, because an item appended to a batch is drawn after that
            // batch's earlier items anyway.
            if (batches[b].Key == item.Key) {
                batches[b].Items.push_back(i);
                placed = true;
                break;
            }
            bool blocked = false;
            for (size_t other : batches[b].Items)
                if (overlaps(bounds[other], bb)) {
                    blocked = true;
                    break;
                }
            if (blocked) break;
        }
        if (!placed) batches.push_back({item.Key, {i}});
    }
    for (auto& batch : batches) {
        UiDrawCommand cmd;
        cmd.Texture = batch.Key.Texture;
        cmd.Clip = batch.Key.Clip;
        cmd.AlphaFromRed = batch.Key.AlphaFromRed;
        cmd.Grayscale = batch.Key.Grayscale;
        cmd.Additive = batch.Key.Additive;
        cmd.FirstIndex = static_cast<uint32_t>(out.Indices.size());
        for (size_t i : batch.Items) {
            const Item& item = _items[i];
            const uint32_t base = static_cast<uint32_t>(out.Vertices.size());
            out.Vertices.insert(out.Vertices.end(), _vertices.begin() + item.FirstVertex,
                                _vertices.begin() + item.FirstVertex + item.VertexCount);
            // Shifts item indices to the merged vertex list: with base 8, the triangle 0, 1, 2
            // becomes 8, 9, 10.
            for (uint32_t k = 0; k < item.IndexCount; ++k) out.Indices.push_back(base + _indices[item.FirstIndex + k]);
        }
        cmd.IndexCount = static_cast<uint32_t>(out.Indices.size()) - cmd.FirstIndex;
        out.Commands.push_back(cmd);
    }
}

}  // namespace Engine::Ui
