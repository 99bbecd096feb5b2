/*
 * Blends shapes on the CPU: a weight change recomputes the positions from an untouched base into
 * one mesh shared with the MeshRenderer, then marks it changed. Until SetMesh has run there are no
 * shapes, so setting a weight does nothing.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {

void SkinnedMeshRenderer::SetMesh(Mesh base, std::vector<BlendShape> shapes) {
    _base = std::move(base);
    _shapes.clear();
    for (auto& shape : shapes) {
        // Rebuild indexes positions by offset, so a longer list would write past their end.
        if (shape.Offsets.size() != _base.Positions.size()) {
            Log::Warning("[SkinnedMeshRenderer] Shape '{}' on {} has {} offsets for {} vertices; left out", shape.Name,
                         gameObject().Name(), shape.Offsets.size(), _base.Positions.size());
            continue;
        }
        _shapes.push_back(std::move(shape));
    }
    // Weights pair with the kept shapes by index: if shape 1 of 0..2 is left out, shape 2 becomes
    // index 1.
    _weights.assign(_shapes.size(), 0.0f);
    _shaped = std::make_shared<Mesh>(_base);
    _shaped->KeepCpuCopy = true;  // reshaped on the CPU at every weight change
    _renderer = gameObject().GetComponent<MeshRenderer>();
    if (!_renderer) _renderer = &gameObject().AddComponent<MeshRenderer>();
    _renderer->Mesh = _shaped;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    if (_weights[static_cast<size_t>(index)] == weight) return;
    _weights[static_cast<size_t>(index)] = weight;
    Rebuild();
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) return 0.0f;
    return _weights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::Rebuild() {
    if (!_shaped) return;
    // Starting from the base stops changes adding up: an offset of 2 at weight 0.5, then 1, gives
    // 1, then 2, not 3.
    _shaped->Positions = _base.Positions;
    for (size_t s = 0; s < _shapes.size(); ++s) {
        const float w = _weights[s];
        if (w == 0.0f) continue;
        const auto& offsets = _shapes[s].Offsets;
        for (size_t v = 0; v < offsets.size(); ++v) _shaped->Positions[v] += offsets[v] * w;
    }
    _shaped->MarkChanged();
}

}  // namespace Engine
