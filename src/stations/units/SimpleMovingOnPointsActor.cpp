/*
 * Walks a unit between randomly drawn points, with a pause after some arrivals. MoveOnPoints
 * stores the points and resets the state; Update then feeds the frame time to Step, which either
 * counts a pause down or renews the walking order and tests for arrival. _walking gates the whole
 * walk, and _pauseLeft above zero marks a pause. Template builds the unit on the passenger model
 * and wires its components together.
 */
#include "stations/units/SimpleMovingOnPointsActor.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "stations/units/SimplePassenger.h"
#include "stations/units/UnitEngine.h"
#include "stations/units/views/ChangeQuestUnitSkin.h"
#include "stations/units/views/UnitAnimation.h"

namespace Game::Runtime::Gameplay::Units {

Engine::ObjectTemplate SimpleMovingOnPointsActor::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        SimplePassenger::BuildModel(root);
        Engine::Transform* model = root.transform().Find("Model");
        // As tall as a quest passenger, so it stands out of the crowd.
        if (model) model->SetLocalScale(glm::vec3(1.15f));
        auto& point = Engine::GameObject::Create("WidgetPoint", &root.transform());
        // The point hangs under the root, not the model, so the 1.15 scale leaves it at 2.2, well
        // above the hat's centre at 1.22 * 1.15 = 1.40.
        point.transform().SetLocalPosition({0.0f, WidgetHeight, 0.0f});
        root.AddComponent<UnitEngine>();
        auto& skin = root.AddComponent<ChangeQuestUnitSkin>();
        skin._model = model;
        auto& animation = root.AddComponent<UnitAnimation>();
        animation._model = model;
        auto& actor = root.AddComponent<SimpleMovingOnPointsActor>();
        actor._skinView = &skin;
        actor._widgetPoint = &point.transform();
    });
}

void SimpleMovingOnPointsActor::MoveOnPoints(const std::vector<glm::vec3>& points) {
    MovingResert();
    _points = points;
    if (_points.empty()) return;
    _walking = true;
    if (auto* animation = gameObject().GetComponent<UnitAnimation>()) animation->Move();
    PickDestination();
}

void SimpleMovingOnPointsActor::MovingResert() {
    _walking = false;
    _pauseLeft = 0.0f;
    StopAgent();
    if (auto* animation = gameObject().GetComponent<UnitAnimation>()) animation->Stay();
}

void SimpleMovingOnPointsActor::PickDestination() {
    // Needs a non-empty list, which MoveOnPoints checks before the walk starts. The same point may
    // be drawn twice running.
    _currentDestination = _points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_points.size())))];
}

void SimpleMovingOnPointsActor::Update() {
    if (_walking) Step(Engine::Time::DeltaTime());
}

void SimpleMovingOnPointsActor::Step(float deltaTime) {
    if (!_walking) return;
    auto* animation = gameObject().GetComponent<UnitAnimation>();
    if (_pauseLeft > 0.0f) {
        _pauseLeft -= deltaTime;
        if (_pauseLeft > 0.0f) return;
        _pauseLeft = 0.0f;
        if (animation) animation->Move();
        PickDestination();
        return;
    }
    // A fresh order every frame: the agent keeps after a destination that others push it from.
    MoveTo(_currentDestination);
    const glm::vec3 offset = _currentDestination - transform().Position();
    const float stop = StopDistance();
    // Height is ignored and squares are compared: with a stop distance of 0.5, an offset of (0.3,
    // 2, 0.3) gives 0.18 < 0.25, an arrival.
    if (offset.x * offset.x + offset.z * offset.z >= stop * stop) return;
    // Draws 61 to 99 pause, 39 in 100.
    if (!PausesAt(Engine::Random::Range(0, 100))) {
        PickDestination();
        return;
    }
    StopAgent();
    if (animation) animation->Stay();
    _pauseLeft = Engine::Random::Range(1.0f, 2.0f);
}

}  // namespace Game::Runtime::Gameplay::Units
