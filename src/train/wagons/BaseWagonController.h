#pragma once
// Base of the locomotive and of every wagon: its tracer, view and seats, and coupling.
#include "frame/config/TrainConfig.h"
#include "platform/core/Component.h"
#include "train/skins/BaseTrainSkin.h"
#include "train/wagons/TrainWagon.h"
#include "train/wagons/WagonSeatLayout.h"
#include "train/wagons/WagonView.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::Train {

class BaseWagonController : public Engine::Component {
public:
    virtual bool IsSpecialWagon() const = 0;
    // Special wagons that carry passengers override this.
    virtual bool IsCanInteractWithPassengers() const { return !IsSpecialWagon(); }
    virtual void SetSkin(TrainId id) {
        if (_view) _view->SetSkin(id);
    }

    TrainWagon* MyWagon() const { return _wagon; }
    WagonView* View() const { return _view; }
    glm::vec3 FrontPoint() const;
    glm::vec3 BackPoint() const;
    glm::vec3 FrontForward() const;
    glm::vec3 BackForward() const;
    // The transforms the front and back points are read from (their world versions, or a listener
    // on them, tell a reader whether the points moved; which transforms they are is counted by
    // WagonView::ReferencesRevision).
    const Engine::Transform& FrontReference() const { return _view ? _view->FrontReference() : transform(); }
    const Engine::Transform& BackReference() const { return _view ? _view->BackReference() : transform(); }
    Engine::Transform& FrontReference() { return _view ? _view->FrontReference() : transform(); }
    Engine::Transform& BackReference() { return _view ? _view->BackReference() : transform(); }
    std::vector<Engine::Transform*> SeatAnchors() const;
    // Every anchor ever made for this wagon, active or not; none without a seat layout.
    const std::vector<Engine::Transform*>* SeatAnchorList() const { return _seatLayout ? &_seatLayout->Seats() : nullptr; }
    void ShowSeated(size_t index, bool shown) {
        if (_seatLayout) _seatLayout->ShowSeated(index, shown);
    }
    bool HasVisibleTail() const { return _view && _view->HasVisibleTail(); }
    void RebuildSeats(int32_t capacity, const Data::Configs::TrainConfig::InteractorConfig::SeatLayoutConfig& layout);
    float GetWagonWidth() const;
    void PumpWagon() {
        if (_view) _view->PumpWagon();
    }
    void PumpWagonView() {
        if (!_view) return;
        _view->PumpWagon();
        _view->ShowParticles();
    }
    // This wagon's tracer gets `next` as its successor, which takes this spline and direction.
    void AddToBack(TrainWagon* next);
    void ChangeView(TrainViewType type, int32_t index) {
        if (_view) _view->SetWagonView(type, index);
    }
    void SetViewVelocity(float velocity, int32_t index) {
        if (_view) _view->SetVelocity(velocity, index);
    }
    void SetViewSpeed(float speed) {
        if (_view) _view->SetSpeed(speed);
    }
    void SetViewTapFeverVfx(bool active) {
        if (_view) _view->SetActiveTapFeverVfx(active);
    }
    // Restarts every running effect under the wagon: a car coupled anew starts them afresh.
    void UpdateEffects();

    // Width of the body across the rails, for the seat columns.
    float BodyWidth = 1.6f;
    // Where the riders sit above the rails' level, below the seats' own height: on the roof of a
    // closed car, on the floor of an open one.
    float SeatLift = 0.0f;

protected:
    void Awake() override;

    TrainWagon* _wagon = nullptr;
    WagonView* _view = nullptr;
    WagonSeatLayout* _seatLayout = nullptr;
};

}  // namespace Game::Runtime::Gameplay::Train
