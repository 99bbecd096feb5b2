#pragma once
// Something the dispatcher calls at every physics step.
#include <cstdint>

namespace Game::Runtime::Services::Entities {

class IFixTickEntity {
public:
    virtual ~IFixTickEntity() = default;
    virtual int32_t InstanceID() const = 0;
    virtual void OnFixedUpdate() = 0;
};

}  // namespace Game::Runtime::Services::Entities
