#pragma once
// Finds a component of a kind along a physics ray: the first of that kind on the hit collider's
// object or its nearest ancestor that has one.
//
//   Station* station = nullptr;
//   if (RaycastUtil::TryGetComponent(ray, station, layers)) ...
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Game::Runtime::Util::Extensions {

struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

class RaycastUtil {
public:
    static constexpr float DefaultDistance = 100.0f;

    // The engine draws no debug lines; `showDebugLine` writes the ray to the debug log instead.
    template <class T>
    static bool TryGetComponent(const Ray& ray, T*& component, float distance, bool showDebugLine, uint32_t layerMask) {
        component = nullptr;
        if (showDebugLine)
            Engine::Log::Debug("[RaycastUtil] ray from ({}, {}, {}) to ({}, {}, {})", ray.Origin.x, ray.Origin.y,
                               ray.Origin.z, ray.Origin.x + ray.Direction.x * distance,
                               ray.Origin.y + ray.Direction.y * distance, ray.Origin.z + ray.Direction.z * distance);
        const auto hit = Engine::Physics::Raycast(ray.Origin, ray.Direction, distance, layerMask);
        if (!hit || !hit->HitCollider) return false;
        component = hit->HitCollider->gameObject().template GetComponentInParent<T>();
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponent(const Ray& ray, T*& component, uint32_t layerMask) {
        return TryGetComponent(ray, component, DefaultDistance, false, layerMask);
    }
    template <class T>
    static bool TryGetComponent(const Ray& ray, T*& component, uint32_t layerMask, bool showDebugLine) {
        return TryGetComponent(ray, component, DefaultDistance, showDebugLine, layerMask);
    }
};

}  // namespace Game::Runtime::Util::Extensions
