#pragma once
// The HUD's flight of resource icons as the wallet asks for it: the kind's counter is brought into
// view, icons fly in from a point of the HUD canvas; each part that lands is reported to `onArrive`
// when one is given.
// The composition serves it from the gameplay screen.
#include "frame/types/ResourceCost.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace Game::Runtime::Data::Providers {

class IResourcesFlyView {
public:
    virtual ~IResourcesFlyView() = default;
    virtual void FlyResources(Configs::ResourceCost cost, glm::vec3 from, std::function<void(int32_t)> onArrive) = 0;
};

}  // namespace Game::Runtime::Data::Providers
