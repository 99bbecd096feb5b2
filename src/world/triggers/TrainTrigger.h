#pragma once
// The one detector of the player's train at a point of the world. Its owner (a station, a depot,
// a level crossing, a decoration) hears when the train comes within `radius` of the point, when
// it has left again, and can read whether the train stood still while inside.
//
//   trigger.OnTrainEnterEvent.Subscribe([&](Train::ITrainWagon*) { ... trigger.Train() ... });
//
// Enter and exit always alternate, enter first. A switched-off trigger keeps what it knew and
// reports nothing until it is switched on again.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace Game::Runtime::Gameplay::Train {
class ITrainWagon;
class TrainController;
class TrainWorldInteractor;
}  // namespace Game::Runtime::Gameplay::Train

namespace Game::Runtime::Gameplay::World {

class TrainTrigger final : public Engine::Component {
public:
    // What the trigger sees of the train in one frame.
    struct TrainSample {
        glm::vec3 Front{0.0f};
        glm::vec3 FrontForward{0.0f, 0.0f, 1.0f};
        std::vector<std::pair<glm::vec3, glm::vec3>> Wagons;  // front and back point, in train order
        bool IsMoving = false;
        // A box around every wagon point once Bound() ran: a trigger farther than its radius from
        // the box touches no wagon.
        glm::vec3 WagonsMin{0.0f};
        glm::vec3 WagonsMax{0.0f};
        bool Bounded = false;
        // How far the box may have moved in all, summed over every Bound() since it last came or
        // went (then Epoch steps): a distance to the box measured earlier, less the drift since,
        // is still a distance the box keeps from that place now.
        double Drift = 0.0;
        uint64_t Epoch = 0;
        void Bound();
    };

    // ---- Designer values ----
    float radius = 1.0f;
    bool waitForTrainInAdvance = false;  // also hold the train while its front closes in on the point
    float waitRadius = 1.0f;

    void Construct(Train::TrainWorldInteractor* interactor, Train::TrainController* train);
    void InjectDependencies(Engine::Di::Container& container) override;

    void DisableTrigger() { _active = false; }
    void EnableTrigger() { _active = true; }
    bool IsEnabled() const { return _active; }

    // The train's world interactor while the train is inside, else null.
    Train::TrainWorldInteractor* Train() const { return _train; }
    // The train stood still inside since it last entered.
    bool IsTrainStopped() const { return _isTrainStopped; }

    // One frame of detection against a sample of the train at the trigger's world position.
    void Detect(const TrainSample& sample);
    // True when no wagon of the sample can be within reach of the trigger. A trigger found far
    // keeps how far, and answers from the box's drift alone until the train may have closed in,
    // the trigger moved or its radius changed.
    bool FarFrom(const TrainSample& sample);

    // True when the segment from `start` to `end` comes within `r` of `center`; a segment of
    // zero length never does.
    static bool SegmentIntersectsSphere(const glm::vec3& start, const glm::vec3& end, const glm::vec3& center, float r);

    // The argument is always null: owners read `Train()`.
    Engine::Event<Train::ITrainWagon*> OnTrainEnterEvent;
    Engine::Event<Train::ITrainWagon*> OnTrainExitEvent;

protected:
    void Update() override;

private:
    void Enter();
    // The far mark still holds for this sample: the quick answer of FarFrom.
    bool KeptFar(const TrainSample& sample) const;
    bool NearWagons(const TrainSample& sample, const glm::vec3& p) const;

    struct FarMark {
        bool kept = false;
        uint64_t epoch = 0;
        double drift = 0.0;
        double gap = 0.0;  // the distance the box kept from the reach, less a spare for rounding
        uint64_t version = 0;
        float radius = 0.0f;
    };
    FarMark _far;
    Train::TrainWorldInteractor* _interactor = nullptr;
    Train::TrainController* _trainController = nullptr;
    Train::TrainWorldInteractor* _train = nullptr;
    bool _isTrainStopped = false;
    bool _active = true;
};

}  // namespace Game::Runtime::Gameplay::World
