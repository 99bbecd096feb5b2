/*
 * Forwards the train's two rail lookups, index pair to spline and spline back to index pair,
 * unchanged to the path manager. The manager is held by reference, so it must outlive this
 * adapter.
 */
#pragma once
// The location's path manager as the train reads its rails.
#include "train/IRailPaths.h"
#include "world/rail/PathManager.h"

namespace Game::Runtime::Boot {

class RailPathsAdapter final : public Gameplay::Train::IRailPaths {
public:
    explicit RailPathsAdapter(Gameplay::World::PathManager& paths) : _paths(paths) {}

    Engine::SplineComputer* GetPathByIndex(int32_t branch, int32_t spline) const override {
        return _paths.GetPathByIndex(branch, spline);
    }
    std::pair<int32_t, int32_t> GetSplineIndex(const Engine::SplineComputer* spline) const override {
        return _paths.GetSplineIndex(spline);
    }

private:
    Gameplay::World::PathManager& _paths;
};

}  // namespace Game::Runtime::Boot
