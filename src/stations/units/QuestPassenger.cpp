#include "stations/units/QuestPassenger.h"

#include "platform/core/GameObject.h"
#include "stations/units/SimplePassenger.h"

#include <array>

namespace Game::Runtime::Gameplay::Units {

QuestPassenger::Look QuestPassenger::LookOf(Data::QuestPassengerType type) {
    // One outfit per kind, in the kind's order.
    static const std::array<Look, 20> looks{{
        {{0.15f, 0.30f, 0.65f, 1}, {0.95f, 0.95f, 0.95f, 1}, true},   // Coach
        {{0.85f, 0.10f, 0.12f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},  // Footballer_Red
        {{0.12f, 0.35f, 0.90f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},  // Footballer_Blue
        {{0.97f, 0.97f, 0.97f, 1}, {0.10f, 0.10f, 0.10f, 1}, false},  // Footballer_White
        {{0.92f, 0.92f, 0.95f, 1}, {0.80f, 0.85f, 0.95f, 1}, true},   // AstronautMale
        {{0.95f, 0.90f, 0.95f, 1}, {0.85f, 0.80f, 0.95f, 1}, true},   // AstronautFemale
        {{0.98f, 0.98f, 0.98f, 1}, {0.98f, 0.98f, 0.98f, 1}, true},   // Cook
        {{0.85f, 0.95f, 0.95f, 1}, {0.25f, 0.60f, 0.55f, 1}, false},  // Doctor
        {{0.95f, 0.55f, 0.10f, 1}, {0.20f, 0.25f, 0.55f, 1}, true},   // GasStationMan
        {{0.15f, 0.15f, 0.20f, 1}, {0.10f, 0.10f, 0.10f, 1}, true},   // Mayor
        {{0.10f, 0.18f, 0.45f, 1}, {0.10f, 0.14f, 0.35f, 1}, true},   // PoliceOfficer
        {{0.20f, 0.20f, 0.22f, 1}, {0.95f, 0.95f, 0.95f, 1}, false},  // Pootler
        {{0.25f, 0.25f, 0.28f, 1}, {0.10f, 0.10f, 0.10f, 1}, true},   // Thief
        {{0.98f, 0.50f, 0.05f, 1}, {0.98f, 0.85f, 0.10f, 1}, true},   // Worker_Orange
        {{0.93f, 0.93f, 0.90f, 1}, {0.98f, 0.85f, 0.10f, 1}, true},   // Worker_White
        {{0.98f, 0.55f, 0.75f, 1}, {0.98f, 0.80f, 0.90f, 1}, false},  // Girl_Pink
        {{0.25f, 0.45f, 0.85f, 1}, {0.15f, 0.25f, 0.55f, 1}, false},  // Man_Blue
        {{0.25f, 0.65f, 0.30f, 1}, {0.15f, 0.40f, 0.20f, 1}, false},  // Man_Green
        {{0.80f, 0.20f, 0.20f, 1}, {0.45f, 0.10f, 0.10f, 1}, false},  // Man_Red
        {{0.75f, 0.12f, 0.08f, 1}, {0.98f, 0.80f, 0.10f, 1}, true},   // Firefighter
    }};
    const auto index = static_cast<size_t>(type);
    return index < looks.size() ? looks[index] : looks[0];
}

void QuestPassenger::BuildFigure(Engine::GameObject& root) {
    SimplePassenger::BuildModel(root);
    root.AddComponent<QuestPassenger>();
}

void QuestPassenger::Awake() {
    BasePassengerUnit::Awake();
    _model = transform().Find("Model");
}

void QuestPassenger::PreInit(Data::QuestPassengerType type, Services::Entities::UpdateEntityService& updateService) {
    _myType = type;
    BasePassengerUnit::PreInit(updateService);
}

void QuestPassenger::Show() {
    if (!_model) return;
    const Look look = LookOf(_myType);
    SimplePassenger::Dress(*_model, look.Body, look.Hat, look.HasHat);
    // A little taller than the crowd, so it is found on a full platform.
    _model->SetLocalScale(glm::vec3(1.15f));
}

void QuestPassenger::ReturnToPool() {
    if (_pool)
        _pool->Reclaim(*this);
    else
        Engine::GameObject::Destroy(&gameObject());
}

}  // namespace Game::Runtime::Gameplay::Units
