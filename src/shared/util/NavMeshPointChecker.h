#pragma once
// A development check, run on demand in a scene: every active "UnitPointDestination" object must
// stand on the navigation mesh (within `checkRadius`); each one that does not is logged with its
// root object, then the totals.
#include "platform/core/Component.h"

namespace Game::Runtime::Util {

class NavMeshPointChecker final : public Engine::Component {
public:
    static constexpr const char* PointName = "UnitPointDestination";
    float checkRadius = 0.1f;

    struct Result {
        int Checked = 0;
        int Failed = 0;
    };
    Result CheckAllPoints() const;
};

}  // namespace Game::Runtime::Util
