/*
 * Drives a conductor figure by passing walking orders to a UnitEngine and showing, hiding and
 * facing to a ConductorView, both looked up on the same object in Awake. PreInit has to be called
 * before the figure takes part in ticking; from then on each tick turns it along its walking
 * velocity, until OnDestroy takes it off the update service. Where the view or the engine is
 * absent, the step that needs it is skipped.
 */
#include "stations/units/ConductorUnit.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "shared/ticks/UpdateEntityService.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/UnitEngine.h"
#include "stations/units/views/ConductorView.h"

namespace Game::Runtime::Gameplay::Units {

namespace {
// How near a walkable point must lie for the conductor to stay in the world when put somewhere.
constexpr float NavMeshSnapDistance = 0.5f;
}  // namespace

Engine::ObjectTemplate ConductorUnit::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        SimplePassenger::BuildModel(root);
        if (auto* model = root.transform().Find("Model"))
            SimplePassenger::Dress(*model, {0.12f, 0.18f, 0.40f, 1.0f}, {0.10f, 0.12f, 0.25f, 1.0f}, true);
        root.AddComponent<UnitEngine>();
        root.AddComponent<ConductorView>()._modelRoot = root.transform().Find("Model");
        // Added last, after the engine and the view that its Awake looks up on this object.
        root.AddComponent<ConductorUnit>();
    });
}

void ConductorUnit::Awake() {
    _view = gameObject().GetComponent<ConductorView>();
    _engine = gameObject().GetComponent<UnitEngine>();
    if (_engine) _engine->Init(_config.Engine);
    if (_view) _view->Init();
}

void ConductorUnit::PreInit(Services::Entities::UpdateEntityService& updateService) {
    _updateService = &updateService;
    _updateService->AddUpdate(*this);
}

void ConductorUnit::OnDestroy() {
    // The pointer is null when PreInit never ran, and then there is no registration to undo.
    if (_updateService) _updateService->RemoveUpdate(*this);
}

bool ConductorUnit::IsShowView() const { return _view && _view->IsShowView(); }

void ConductorUnit::MoveToPositionImmediatuly(const glm::vec3& position) {
    // With no walkable point within 0.5 of the target the whole object is switched off, but the
    // engine is still given the position below.
    if (!Engine::NavMesh::SamplePosition(position, NavMeshSnapDistance)) gameObject().SetActive(false);
    if (_engine) _engine->MoveToImmediately(position);
}

void ConductorUnit::ShowView(const glm::vec3& start) {
    if (_view) _view->ShowWithDash(start);
}
void ConductorUnit::HideView(const glm::vec3& end) {
    if (_view) _view->HideWithDash(end);
}

float ConductorUnit::StopDistance() const { return _engine ? _engine->StopDistance() : 0.0f; }

void ConductorUnit::MoveTo(const glm::vec3& position, std::function<void(IUnit&)>) {
    if (_engine) _engine->MoveTo(position);
}

void ConductorUnit::SetLookDirection(const glm::vec3& direction) {
    if (_view) _view->SetLookDirection(direction);
}

void ConductorUnit::Wait() {
    if (_engine) _engine->Stop();
}

int32_t ConductorUnit::InstanceID() const { return gameObject().GetInstanceID(); }

void ConductorUnit::OnUpdate() {
    if (!_engine || !_view) return;
    const glm::vec3 velocity = _engine->Velocity();
    // A standing conductor has zero velocity, which cannot be normalised without giving NaN, so it
    // keeps the direction it last faced.
    if (glm::dot(velocity, velocity) > 0.0f) _view->SetLookDirection(glm::normalize(velocity));
}

}  // namespace Game::Runtime::Gameplay::Units
