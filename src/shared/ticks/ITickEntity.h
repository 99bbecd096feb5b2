#pragma once
// Something the dispatcher calls once per frame. The id is the engine instance id of the
// entity's scene object: the dispatcher keys its tables by it and compares by nothing else.
#include <cstdint>

namespace Game::Runtime::Services::Entities {

class ITickEntity {
public:
    virtual ~ITickEntity() = default;
    virtual int32_t InstanceID() const = 0;
    virtual void OnUpdate() = 0;
};

}  // namespace Game::Runtime::Services::Entities
