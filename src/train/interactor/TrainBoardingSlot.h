#pragma once
// One wagon door: where a passenger steps in (the boarding point, facing out of the wagon) and the
// wagon it belongs to.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <glm/glm.hpp>

#include <functional>

namespace Game::Runtime::Gameplay::Train {

class TrainBoardingSlot final : public Engine::Component {
public:
    // The door's boarding point and wagon; a slot without a point uses its own transform.
    void Setup(Engine::Transform* boardingPoint, Engine::GameObject* wagon, Engine::Transform* conductorPoint = nullptr);

    Engine::Transform& BoardingPoint() const;
    Engine::Transform& ConductorPoint() const;
    glm::vec3 BoardingPointDirection() const;
    Engine::GameObject* Wagon() const { return _wagon.Get(); }

    // Makes the unit a child of the door and slides it in, then calls back.
    void ReceiveUnit(Engine::Transform& unit, std::function<void()> onReceived);

private:
    Engine::Handle<Engine::GameObject> _boardingPoint;
    Engine::Handle<Engine::GameObject> _conductorPoint;
    Engine::Handle<Engine::GameObject> _wagon;
};

}  // namespace Game::Runtime::Gameplay::Train
