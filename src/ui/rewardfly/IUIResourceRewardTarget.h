#pragma once
// Where icons of a location resource land on the HUD (the resource list).
#include "frame/types/ResourceType.h"

#include <glm/vec3.hpp>

namespace Game::Runtime::UI {

class IUIResourceRewardTarget {
public:
    virtual ~IUIResourceRewardTarget() = default;
    virtual glm::vec3 GetPositionForType(Data::ResourceType type) = 0;
};

}  // namespace Game::Runtime::UI
