#pragma once
// The level crossing of a world template: posts with lamps, two striped barrier arms over the
// road, the train detector and the stop line before it. The crossing's frame has +Z along the
// rails and X along the road.
namespace Engine {
class GameObject;
}

namespace Game::Runtime::Gameplay::World {

class RailwayCrossingController;

class CrossingBuilder {
public:
    static constexpr float RoadHalfWidth = 3.5f;
    // Barriers closed lie across the road; open they point up.
    static constexpr float OpenAngle = 82.0f;
    static constexpr float ClosedAngle = 0.0f;
    static constexpr float TriggerRadius = 2.5f;
    static constexpr float TriggerAdvance = 22.0f;
    static constexpr float StopLineDistance = 10.0f;
    static constexpr float BarrierMoveSeconds = 1.2f;

    static void Build(Engine::GameObject& object, RailwayCrossingController& crossing, bool withMeshes);
};

}  // namespace Game::Runtime::Gameplay::World
