/*
 * Keeps the state of one plot building and drives its BuildingView from it. Init must come first,
 * because it finds the view and resets the state to closed; Open then completes the building, and
 * TryAnimateOpeningBuilding grows the model. Without a view the state and the events still work
 * and the look is skipped.
 */
#include "world/plots/Building.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "world/plots/BuildingView.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::World {

namespace {
// The lock label of a closed building hangs at this height over its widget point.
constexpr float LockWidgetHeight = 4.8f;
}  // namespace

void Building::Init() {
    _view = gameObject().GetComponent<BuildingView>();
    // Read after the view lookup, since WidgetWorldPosition falls back to the building's own
    // position without a view.
    const glm::vec3 point = WidgetWorldPosition();
    _downWidgetPoint = {point.x, LockWidgetHeight, point.z};
    _myState = BuildingState{};
    UpdateProgress();
}

void Building::UpdateProgress(bool animate) {
    if (_view) {
        _view->SetEnableSignConstruction(!HideConstructionSign && _myState.Stage == ConstructionStage::Closed);
        _view->SetEnableMainBuilding(_myState.Stage != ConstructionStage::Closed);
        _view->UpdateProgress(_myState.Progress, animate);
    }
    if (_myState.Stage == ConstructionStage::Build) _isShowConstructioVfx = true;
    ChangeProgressEvent(this);
}

void Building::Open() {
    // Raised before the stage changes, so a listener reading Stage() here still gets the old one;
    // ChangeProgressEvent follows with Completed in place.
    OnCompleteBuild(true, this);
    _myState.Stage = ConstructionStage::Completed;
    UpdateProgress();
}

void Building::TryAnimateOpeningBuilding(bool celebrate) {
    if (!_view) return;
    auto growth = _view->PlayConstructionSpawnVfx();
    if (!celebrate) return;
    if (!growth) {
        _view->PlayConstructionCompletedVfx();
        return;
    }
    // The view may be gone when the growth ends, so the callback holds a handle and checks it.
    Engine::Handle<BuildingView> view(_view);
    growth->OnComplete([view] {
        if (auto* v = view.Get()) v->PlayConstructionCompletedVfx();
    });
}

glm::vec3 Building::Destination() const {
    return UnitPointDestination ? UnitPointDestination->Position() : transform().Position();
}

glm::vec3 Building::WidgetWorldPosition() const { return _view ? _view->WidgetPosition() : transform().Position(); }

void Building::AddUnit(Units::IUnit& unit) {
    ++_myState.ReceivedUnits;
    if (_view) _view->PopAnimate();
    if (_myState.Stage != ConstructionStage::Completed)
        _units.erase(std::remove(_units.begin(), _units.end(), &unit), _units.end());
}

}  // namespace Game::Runtime::Gameplay::World
