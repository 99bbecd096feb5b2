#pragma once
// The physics scene: every enabled collider and rigid body of the loaded scenes. Install() runs
// one Step per fixed step of the frame loop (headless too): bodies move, are pushed out of solid
// colliders and bounce on the ground plane, then trigger and contact callbacks go out in a fixed
// order. Queries read the colliders' current transforms.
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Collider;
class Rigidbody;

enum class QueryTriggers { Collide, Ignore };

class Physics {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    static void Install();  // again is harmless
    static void Uninstall();
    static void Step(float dt);
    static void Reset();  // default gravity and ground, no remembered contacts

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
    // Dynamic bodies rest on and bounce off the plane y = height while it is on (the default).
    static void SetGroundPlane(bool enabled, float height = 0.0f);

    // Nearest hit along the ray; colliders the origin lies in are not hit. A zero direction hits nothing.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    template <class RayLike>
        requires requires(const RayLike& r) {
            glm::vec3(r.Origin);
            glm::vec3(r.Direction);
        }
    static std::optional<RaycastHit> Raycast(const RayLike& ray, float maxDistance = Infinity,
                                             uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide) {
        return Raycast(glm::vec3(ray.Origin), glm::vec3(ray.Direction), maxDistance, layerMask, triggers);
    }

    // Colliders overlapping the volume, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask = AllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                             uint32_t layerMask = AllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Fill a caller's buffer without allocating; returns how many were written (the rest are not looked at).
    static int OverlapSphereNonAlloc(const glm::vec3& center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = AllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static int OverlapBoxNonAlloc(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                  std::span<Collider*> results, uint32_t layerMask = AllLayers,
                                  QueryTriggers triggers = QueryTriggers::Collide);

    static size_t ColliderCount();
    static size_t BodyCount();

    // Colliders and bodies only.
    static void Register(Collider& collider);
    // Before a collider's kept shape is worked out again: a step under way keeps the one it read.
    // Asked whenever a moved collider's shape is read, mostly between steps.
    static void ShapeAboutToChange(const Collider& collider) {
        if (_stepReadsShapes) KeepStepCopy(collider);
    }
    static void Unregister(Collider& collider);
    static void Register(Rigidbody& body);
    static void Unregister(Rigidbody& body);

private:
    static void KeepStepCopy(const Collider& collider);
    static inline bool _stepReadsShapes = false;
};

}  // namespace Engine
