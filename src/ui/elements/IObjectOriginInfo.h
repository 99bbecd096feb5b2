#pragma once
// What the resource lines of build tasks need of the quests: a tap on a line's icon shows where
// that resource comes from. The quests' target navigation answers it.
#include "frame/types/ResourceType.h"

#include <optional>

namespace Game::Runtime::UI {

class IObjectOriginInfo {
public:
    virtual ~IObjectOriginInfo() = default;
    virtual void ShowObjectOrigin(std::optional<Data::ResourceType> key) = 0;
};

}  // namespace Game::Runtime::UI
