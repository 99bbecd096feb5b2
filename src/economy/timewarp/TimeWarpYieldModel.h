#pragma once
// Estimates what the open stations earn in a stretch of time: the train runs the open rails in
// cycles, boards at every open station what spawned there since its last pass (never more than
// the station holds or the train seats), and a dampening of 0.7 keeps the estimate below a
// perfect run.
#include "economy/timewarp/ITimeWarpYieldModel.h"

namespace Game::Runtime::Services::Economy {

class TimeWarpYieldModel final : public ITimeWarpYieldModel {
public:
    static constexpr float TimeWarpSpawnDampening = 0.7f;

    std::vector<Data::Configs::ResourceCost> Calculate(const TimeWarpContext& context, float seconds) const override;
};

}  // namespace Game::Runtime::Services::Economy
