#pragma once
// The station's sensor for its train: a box along the platform that reports the train to the
// station when any of its cars comes inside and when the last one has left.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <glm/glm.hpp>

namespace Game::Runtime::Gameplay::Stations {

class StationController;

class StationTrainTrigger final : public Engine::Component {
public:
    // Half sizes in the station's local space: across the track, up, along the track.
    glm::vec3 HalfExtents{3.0f, 5.0f, 12.0f};

    bool IsTrainInside() const { return _inside; }

    // Whether a world point lies in the box of `halfExtents` around `box` (in its local space).
    static bool BoxContains(const Engine::Transform& box, const glm::vec3& halfExtents, const glm::vec3& worldPoint);

protected:
    void Awake() override;
    void Update() override;

private:
    bool Contains(const glm::vec3& worldPoint) const;

    StationController* _station = nullptr;
    bool _inside = false;
};

}  // namespace Game::Runtime::Gameplay::Stations
