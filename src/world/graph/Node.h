#pragma once
// A stored node of a location's rail graph: a point on the splines that pass through it, and the
// marker standing there when there is one (a station's marker makes a station node).
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/spline/SplineComputer.h"
#include "world/rail/OnSplinePositioner.h"

#include <glm/glm.hpp>
#include <vector>

namespace Game::Runtime::Gameplay::World {

struct Node {
    // The splines through the node, as stored; `computer` is rebuilt from it after loading.
    std::vector<Engine::Handle<Engine::SplineComputer>> _computer;
    std::vector<const Engine::SplineComputer*> computer;
    glm::vec3 point{0.0f};
    Engine::Handle<Util::OnSplinePositioner> obj;
    // Position in the stored node array.
    int32_t index = -1;

    void RebuildSplineSet();
    bool HasSpline(const Engine::SplineComputer* spline) const;
    // True when every spline through the node is switched off (a closed line).
    bool locked() const;

    template <class T>
    bool TryGetComponent(T*& component) const {
        component = nullptr;
        auto* marker = obj.Get();
        if (!marker) return false;
        component = marker->gameObject().template GetComponent<T>();
        return component != nullptr;
    }
};

}  // namespace Game::Runtime::Gameplay::World
