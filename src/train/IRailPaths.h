#pragma once
// The rails of the location as the train sees them: a spline piece by (branch, spline) and the
// (branch, spline) of a piece. The location's path manager serves it.
#include <cstdint>
#include <utility>

namespace Engine {
class SplineComputer;
}

namespace Game::Runtime::Gameplay::Train {

class IRailPaths {
public:
    virtual ~IRailPaths() = default;
    // A branch index beyond the branches gives the first piece of the first branch; none when the
    // location has no rails at all.
    virtual Engine::SplineComputer* GetPathByIndex(int32_t branch, int32_t spline) const = 0;
    // (-1, -1) for a spline that is not one of the location's.
    virtual std::pair<int32_t, int32_t> GetSplineIndex(const Engine::SplineComputer* spline) const = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
