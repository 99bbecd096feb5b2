#pragma once
// The little train of a 3D locations map: its wagons sit along the map's rail, centred on a
// distance from the rail's start and spaced evenly, each facing along the rail's sideways
// direction. Nothing in the game builds that map (the locations map is the HUD's list of cards).
#include "platform/core/Component.h"

#include <vector>

namespace Engine {
class SplineComputer;
class Transform;
}  // namespace Engine

namespace Game::Runtime::Systems {

class LocationMapTrain final : public Engine::Component {
public:
    Engine::SplineComputer* _spline = nullptr;
    float _splineDistance = 0.0f;
    float _wagonOffsetDistance = 1.0f;
    std::vector<Engine::Transform*> _wagons;

    // Wagon i of k stands at distance d + (i - (k - 1) / 2) x the spacing from the rail's start.
    void SetPosition(float distance);
    float SplineDistance() const { return _splineDistance; }
};

}  // namespace Game::Runtime::Systems
