/*
 * Gives a wagon's geometry, seats and effects to the rest of the train, and links it to the wagon
 * behind. Awake gathers the sibling components the other methods rely on; where one is absent,
 * they fall back to the transform or do nothing.
 */
#include "train/wagons/BaseWagonController.h"

#include "platform/core/GameObject.h"
#include "platform/particles/ParticleSystem.h"

#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void BaseWagonController::Awake() {
    _wagon = GetComponent<TrainWagon>();
    _view = GetComponent<WagonView>();
    WagonView::NoteReferencesChanged();
    _seatLayout = &gameObject().GetOrAddComponent<WagonSeatLayout>();
}

// Without a view, front and back both fall on the wagon's own position, so its length reads as
// zero.
glm::vec3 BaseWagonController::FrontPoint() const { return _view ? _view->FrontPoint() : transform().Position(); }
glm::vec3 BaseWagonController::BackPoint() const { return _view ? _view->BackPoint() : transform().Position(); }
glm::vec3 BaseWagonController::FrontForward() const { return _view ? _view->FrontForward() : transform().Forward(); }
glm::vec3 BaseWagonController::BackForward() const { return _view ? _view->BackForward() : transform().Forward(); }

std::vector<Engine::Transform*> BaseWagonController::SeatAnchors() const {
    return _seatLayout ? _seatLayout->Seats() : std::vector<Engine::Transform*>{};
}

void BaseWagonController::RebuildSeats(int32_t capacity,
                                       const Data::Configs::TrainConfig::InteractorConfig::SeatLayoutConfig& layout) {
    if (!_seatLayout) return;
    // The lift follows the wagon's own up direction, so the seat line stays parallel to the floor
    // on a slope.
    const glm::vec3 lift = transform().Up() * SeatLift;
    _seatLayout->Rebuild(capacity, FrontPoint() + lift, BackPoint() + lift, GetWagonWidth(), &layout);
}

// A mirrored wagon has a negative x scale; abs keeps the width positive, so -2 gives the same
// width as 2.
float BaseWagonController::GetWagonWidth() const { return std::abs(BodyWidth * transform().LossyScale().x); }

void BaseWagonController::UpdateEffects() {
    for (auto* system : gameObject().GetComponentsInChildren<Engine::ParticleSystem>(false)) {
        Engine::GameObject& object = system->gameObject();
        // Switching the object off and on around the clear makes the effect start afresh with no
        // old particles.
        object.SetActive(false);
        system->Clear(false);
        object.SetActive(true);
    }
}

void BaseWagonController::AddToBack(TrainWagon* next) {
    if (!_wagon) return;
    // The link is set before the tracer checks, so null unlinks the wagon behind and a wagon
    // without a tracer is still linked.
    _wagon->back = next;
    if (!next || !next->Tracer() || !_wagon->Tracer()) return;
    next->Tracer()->SetSpline(_wagon->Tracer()->Spline());
    next->Tracer()->SetDirection(_wagon->Tracer()->Direction());
    // The rebuild comes last because it needs the spline and direction just copied from this
    // wagon.
    next->Tracer()->RebuildImmediate();
}

}  // namespace Game::Runtime::Gameplay::Train
