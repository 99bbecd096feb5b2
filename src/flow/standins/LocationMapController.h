#pragma once
// Stand-in for the locations map until the real one exists: an empty object under the world
// root; choosing a location is not possible yet.
#include "platform/core/Component.h"

namespace Game::Runtime::Systems {

class LocationMapController final : public Engine::Component {
public:
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Game::Runtime::Systems
