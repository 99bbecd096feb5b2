#pragma once
// Something the dispatcher calls after every frame's updates.
#include <cstdint>

namespace Game::Runtime::Services::Entities {

class ILateTickEntity {
public:
    virtual ~ILateTickEntity() = default;
    virtual int32_t InstanceID() const = 0;
    virtual void OnLateUpdate() = 0;
};

}  // namespace Game::Runtime::Services::Entities
