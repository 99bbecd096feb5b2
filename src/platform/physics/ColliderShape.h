#pragma once
// A collider as the physics step sees it: world-space primitive plus its bounding box, and the
// geometric tests between primitives. Spheres are capsules whose two points coincide.
#include <glm/glm.hpp>

#include <optional>

namespace Engine {

enum class ShapeType { Capsule, Box };

struct ShapeContact {
    glm::vec3 Normal;  // unit, points from the second shape toward the first
    float Depth;       // how far the first must move along Normal to separate
    glm::vec3 Point;
};

// Whether two boxes, each given by its low and high corner, overlap (touching counts). Asked of
// every nearby pair every step: inline.
inline bool BoxesOverlap(const glm::vec3& aMin, const glm::vec3& aMax, const glm::vec3& bMin, const glm::vec3& bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}

struct ColliderShape {
    ShapeType Type = ShapeType::Capsule;
    glm::vec3 A{0.0f}, B{0.0f};  // capsule segment (A == B for a sphere)
    float Radius = 0.0f;
    glm::vec3 Center{0.0f};       // box centre
    glm::mat3 Axes{1.0f};         // box axes as unit columns
    glm::vec3 HalfExtents{0.0f};
    glm::vec3 Min{0.0f}, Max{0.0f};

    static ColliderShape Capsule(const glm::vec3& a, const glm::vec3& b, float radius);
    static ColliderShape Box(const glm::vec3& center, const glm::mat3& axes, const glm::vec3& halfExtents);

    bool BoundsOverlap(const ColliderShape& o) const { return BoxesOverlap(Min, Max, o.Min, o.Max); }
    glm::vec3 ClosestPoint(const glm::vec3& p) const;  // p itself when inside
    bool Contains(const glm::vec3& p) const;
    // Distance along the unit direction to the surface; none when missed, beyond maxDistance,
    // or when the origin lies inside.
    std::optional<float> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 glm::vec3& normal) const;
    static std::optional<ShapeContact> Intersect(const ColliderShape& a, const ColliderShape& b);
    // Whether Intersect finds a contact, for less: the contact itself is not worked out.
    static bool Touch(const ColliderShape& a, const ColliderShape& b);
};

}  // namespace Engine
