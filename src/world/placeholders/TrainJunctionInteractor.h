#pragma once
// Stand-in for the train's face to junctions until the train subsystem replaces it: its heading,
// the spline under its front, and the awaited choice of a way.
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/spline/SplineComputer.h"
#include "world/rail/JunctionSwitchPath.h"

#include <functional>
#include <optional>
#include <vector>

namespace Game::Runtime::Gameplay::Train {

class TrainJunctionInteractor : public Engine::Component {
public:
    using Bridge = World::JunctionSwitchPath::Bridge;
    // Index of the chosen way in the offered list, or none.
    using Chooser = std::function<Engine::Task<std::optional<size_t>>(const std::vector<Bridge>&)>;

    glm::vec3 ForwardDirection{0.0f, 0.0f, 1.0f};
    Engine::Handle<Engine::SplineComputer> CurrentSpline;
    // Answers the choice; without one the first offered way is taken.
    Chooser ChooseWay;

    glm::vec3 Forward() const { return ForwardDirection; }
    Engine::SplineComputer* Spline() const { return CurrentSpline.Get(); }
    bool IsSelecting() const { return _isSelecting; }
    int SelectCount() const { return _selectCount; }

    Engine::Task<std::optional<Bridge>> OnSelectPathAsync(std::vector<Bridge> bridges);

private:
    bool _isSelecting = false;
    int _selectCount = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
