#pragma once
// Records where its object has been for the last Time seconds and hands the renderer a
// camera-facing ribbon through those points, narrowing and fading from head to tail.
#include "platform/core/Component.h"
#include "platform/particles/BillboardVertex.h"
#include "platform/render/Texture.h"

#include <memory>

#include <vector>

namespace Engine {

class TrailRenderer : public Component {
public:
    struct Point {
        glm::vec3 Position;
        float Age;
    };

    float Time = 0.5f;  // seconds a point lives
    float StartWidth = 0.3f;
    float EndWidth = 0.0f;
    glm::vec4 StartColor{1.0f};
    glm::vec4 EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float MinVertexDistance = 0.1f;
    bool Emitting = true;
    bool UseUnscaledTime = false;
    // A texture along the ribbon (u across, v from tail to head; null: plain), added or blended.
    std::shared_ptr<Engine::Texture> Texture;
    bool Additive = false;

    void Clear() { _points.clear(); }
    // Oldest first; the object's current position is the head and is not among them.
    const std::vector<Point>& Points() const { return _points; }
    // Appends four vertices per segment from the oldest point to the head.
    void FillRibbon(std::vector<BillboardVertex>& out, const glm::vec3& cameraPosition) const;
    static const std::vector<TrailRenderer*>& All();

    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Point> _points;
};

}  // namespace Engine
