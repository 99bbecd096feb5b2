/*
 * Carries the data of one jump through its two stages. A request holds what the caller asked for
 * while it waits in the queue; at launch it is turned into a flight, which adds the positions and
 * directions that change or are needed in the air. Both pair raw pointers with object handles, and
 * the handle has to be checked before the pointer is used.
 */
#pragma once
// A jump waiting for its launch, and a jump in the air.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Game::Runtime::Gameplay::Units {
class IUnit;
}

namespace Game::Runtime::Gameplay::Stations {

class IBallisticFlightUnit;

using BallisticLandedCallback = std::function<void(Units::IUnit&)>;

struct BallisticLaunchRequest {
    BallisticLaunchRequest() = default;
    BallisticLaunchRequest(Units::IUnit* unit, Engine::Transform* target, const glm::vec3& faceDir,
                           BallisticLandedCallback onLanded, bool followTarget, float duration, float arcHeight,
                           float rotationTimeFraction);

    Units::IUnit* Unit = nullptr;
    // The unit's object: a pooled passenger outlives its jump, a destroyed one must not be touched.
    Engine::Handle<Engine::GameObject> UnitObject;
    Engine::Transform* Target = nullptr;
    Engine::Handle<Engine::GameObject> TargetObject;
    glm::vec3 FaceDir{0.0f};
    BallisticLandedCallback OnLanded;
    bool FollowTarget = false;
    float Duration = 0.05f;
    float ArcHeight = 0.0f;
    float RotationTimeFraction = 1.0f;

    // The pointer tells that a target was given, the handle that its object still exists; both are
    // needed.
    bool HasTarget() const { return Target && TargetObject; }
};

struct BallisticFlight {
    Units::IUnit* Unit = nullptr;
    IBallisticFlightUnit* Flying = nullptr;
    Engine::Handle<Engine::GameObject> UnitObject;
    Engine::Transform* Target = nullptr;
    Engine::Handle<Engine::GameObject> TargetObject;
    BallisticLandedCallback OnLanded;
    bool FollowTarget = false;
    // Start of the arc; it shifts along with a followed target, while OriginPos keeps the real
    // take-off point for a cancel.
    glm::vec3 StartPos{0.0f};
    glm::vec3 OriginPos{0.0f};
    glm::vec3 PrevTargetPos{0.0f};
    glm::vec3 TargetWorld{0.0f};
    glm::vec3 StartDir{0.0f, 0.0f, 1.0f};
    glm::vec3 FaceDir{0.0f, 0.0f, 1.0f};
    float Elapsed = 0.0f;
    float Duration = 0.05f;
    float Arc = 0.0f;
    float RotFraction = 1.0f;

    bool HasTarget() const { return Target && TargetObject; }
};

}  // namespace Game::Runtime::Gameplay::Stations
