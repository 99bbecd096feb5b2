#pragma once
// A road vehicle as the traffic and the train see it.
#include "frame/types/VehiclesType.h"
#include "platform/core/Event.h"

namespace Engine {
class Transform;
}

namespace Game::Runtime::Gameplay::World {

enum class VehicleState : int32_t { NONE = 0, MOVE = 1, STOP = 2 };

class ITrafficUnit {
public:
    virtual ~ITrafficUnit() = default;
    virtual VehicleState MyState() const = 0;
    virtual Engine::Transform& MyTransform() = 0;
    // Raised once when the train knocks the vehicle out of traffic.
    virtual Engine::Event<ITrafficUnit*>& DestroyEvent() = 0;
    virtual void Init(Data::VehiclesType mask) = 0;
};

}  // namespace Game::Runtime::Gameplay::World
