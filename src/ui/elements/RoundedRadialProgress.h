#pragma once
// A progress ring with rounded ends drawn as its own mesh (the tap-fever energy ring). The ring
// is rebuilt only when the progress really changes or the rectangle does.
#include "platform/ui/Graphic.h"

#include <glm/glm.hpp>

#include <vector>

class RoundedRadialProgress final : public Engine::Ui::Graphic {
public:
    static constexpr int CapFanSteps = 14;

    float progress = 0.25f;
    float thickness = 24.0f;
    float padding = 4.0f;
    int segments = 120;
    float startAngle = 90.0f;
    float arcAngle = 360.0f;
    bool clockwise = false;
    bool roundedCaps = true;

    float Progress() const { return progress; }
    void SetProgress(float value);
    void SetVerticesDirty() { _dirty = true; }

    // The ring's triangles in local units around the pivot: (a, b, c) vertex indices.
    struct Mesh {
        std::vector<glm::vec2> Vertices;
        std::vector<uint32_t> Indices;
    };
    // Built for a rectangle (xMin, yMin, xMax, yMax).
    Mesh BuildMesh(glm::vec4 rect) const;
    int RebuildCount() const { return _rebuilds; }

    void Populate(Engine::Ui::UiMesh& mesh, const glm::mat4& world, float alpha) override;

private:
    void AddCap(Mesh& mesh, glm::vec2 centre, float ri, float ro, float angle, float bulge) const;

    Mesh _mesh;
    glm::vec4 _builtFor{0.0f};
    bool _dirty = true;
    int _rebuilds = 0;
};
