#pragma once
// A cable car: cabins circle a loop of cable between two gear wheels, up one straight run and down
// the other, swaying a little and turned toward where they travel, while the wheels spin.
#include "platform/core/Component.h"
#include "platform/templates/ObjectTemplate.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::World {

class CableCarAnimation final : public Engine::Component {
public:
    // ---- Designer values ----
    Engine::Transform* gearA = nullptr;
    Engine::Transform* gearB = nullptr;
    std::vector<Engine::ObjectTemplate> cabinPrefabs;  // used in turn
    int cabinCount = 4;
    float cabinSpacing = 4.0f;
    float railOffset = 2.3f;     // loop radius around each gear
    float hangBelow = -0.05f;    // negative lifts the cabin
    float flatLength = 2.3f;     // level stretch at each end of a straight run
    float cabinSpeed = 0.4f;     // loop distance per second
    bool reverseDirection = false;
    bool faceTravelDirection = true;
    glm::vec3 gearAxis{0.0f, 1.0f, 0.0f};
    float gearSpinFactor = 40.0f;  // gear degrees per unit of loop distance
    float swayAngle = 6.0f;
    float swayFrequency = 1.5f;

    // The loop through the current gear positions, d in loop distance.
    float LoopLength() const;
    glm::vec3 PointOnLoop(float d) const;
    glm::vec3 TangentOnLoop(float d) const;
    // A straight run from p0 to p1 of length `length`, level at both ends.
    glm::vec3 StraightPoint(const glm::vec3& p0, const glm::vec3& p1, float u, float length) const;

    bool IsReady() const { return _ready; }
    const std::vector<Engine::Transform*>& Cabins() const { return _cabins; }
    float CabinDistance(size_t i) const { return _cabinDistances.at(i); }
    // One frame of the animation (the frame update runs it).
    void Step(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    struct Frame {
        glm::vec3 a, b, g, s;
        float f, r, l, m;
    };
    Frame LoopFrame() const;
    static float Wrap(float d, float m);

    std::vector<Engine::Transform*> _cabins;
    std::vector<float> _cabinDistances;
    std::vector<glm::quat> _cabinBaseRotations;
    bool _ready = false;
};

}  // namespace Game::Runtime::Gameplay::World
