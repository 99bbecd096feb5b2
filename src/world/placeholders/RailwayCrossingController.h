#pragma once
// Stand-in for a level crossing until its own behaviour is built: the line it stands on and
// whether that line has switched it on.
#include "frame/types/BranchType.h"
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::World {

class RailwayCrossingController : public Engine::Component {
public:
    Data::BranchType _branch = Data::BranchType::A;

    Data::BranchType Branch() const { return _branch; }
    bool IsActive() const { return _isActive; }
    void Activate() { _isActive = true; }

private:
    bool _isActive = false;
};

}  // namespace Game::Runtime::Gameplay::World
