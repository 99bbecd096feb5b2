#pragma once
// The train's face to the junction switches: a small collider at the leading end of the train that
// the switches' triggers detect. It knows which way the train heads and the spline under its
// front, and answers a switch's question of which way to take through the train's world
// interactor. The locomotive moves it onto whichever wagon leads.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/KeptPose.h"
#include "platform/core/Object.h"
#include "platform/spline/SplineComputer.h"
#include "world/rail/JunctionSwitchPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

class TrainWorldInteractor;

class TrainJunctionInteractor : public Engine::Component {
public:
    using Bridge = World::JunctionSwitchPath::Bridge;
    // Index of the chosen way in the offered list, or none.
    using Chooser = std::function<Engine::Task<std::optional<size_t>>(const std::vector<Bridge>&)>;

    // Kept by the locomotive whenever it moves the interactor, and every frame after the chain moved.
    glm::vec3 ForwardDirection{0.0f, 0.0f, 1.0f};
    Engine::Handle<Engine::SplineComputer> CurrentSpline;
    // Answers in place of a world interactor (the rail network's own tests drive the switches so).
    Chooser ChooseWay;

    void SetInteractor(TrainWorldInteractor* interactor) { _interactor = interactor; }
    TrainWorldInteractor* Interactor() const { return _interactor; }

    glm::vec3 Forward() const { return ForwardDirection; }
    Engine::SplineComputer* Spline() const { return CurrentSpline.Get(); }
    bool IsSelecting() const { return _isSelecting; }
    int SelectCount() const { return _selectCount; }

    // Puts the interactor at a point of the leading wagon, facing the way the train runs.
    void Place(const glm::vec3& point, const glm::vec3& forward, Engine::SplineComputer* spline);

    // Asked by a switch the train enters from its exit side with two or more open ways: the way
    // to take, or none (the switch then keeps its setting).
    Engine::Task<std::optional<Bridge>> OnSelectPathAsync(std::vector<Bridge> bridges);

    static constexpr float ColliderRadius = 0.5f;

protected:
    void Awake() override;

private:
    // What the last placement was asked with and what it left: asked again the same over an
    // unmoved parent, nothing is placed.
    struct Placement {
        bool kept = false;
        glm::vec3 point{0.0f};
        glm::vec3 forward{0.0f};
        glm::vec3 forwardDirection{0.0f};
        Engine::KeptPose pose;
    };
    bool IsPlacedAt(const glm::vec3& point, const glm::vec3& forward, const Engine::SplineComputer* spline) const;

    Placement _placed;
    TrainWorldInteractor* _interactor = nullptr;
    bool _isSelecting = false;
    int _selectCount = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
