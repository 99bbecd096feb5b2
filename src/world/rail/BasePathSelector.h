#pragma once
// Base of the collider path selectors a world template may place at a junction: each knows the
// rail network and the crossroads it belongs to.
#include "platform/core/Component.h"

#include <string>

namespace Game::Runtime::Gameplay::World {

class PathCrossroads;
class PathManager;

class BasePathSelector : public Engine::Component {
public:
    std::string CrossroadsName = "PathSelector";

    void Init(PathManager& pathManager, PathCrossroads& crossroad) {
        _pathManager = &pathManager;
        _myCrossroad = &crossroad;
    }
    PathManager* Manager() const { return _pathManager; }
    PathCrossroads* Crossroad() const { return _myCrossroad; }

protected:
    PathManager* _pathManager = nullptr;
    PathCrossroads* _myCrossroad = nullptr;
};

}  // namespace Game::Runtime::Gameplay::World
