#pragma once
// The processor time of the headless frames, for --frame-times. The frames of play are measured
// against a phone's logic budget. The frames of a load go in a figure of their own: the boot, and
// each new scene from the frame that loads it to the frame its start sequence builds the location
// in. They play behind the loading screen or the black of the fade, and they are not frames of
// play; every frame after a build counts, the fade-in's included.
#include "platform/data/Json.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Game::App {

class FrameTimes {
public:
    static constexpr double BudgetUs = 420.0;  // a 120 Hz phone's logic budget

    explicit FrameTimes(size_t expectedFrames = 0);

    // One frame: its cost, the game second it ended at, and how many scenes were started (single
    // loads) and how many locations built so far, as counted after the frame. True for a frame of
    // play, false for one of a load.
    bool Add(double us, double at, int32_t sceneStarts, int32_t builds);

    size_t PlayFrames() const { return _play.size(); }
    size_t LoadFrames() const { return _load.size(); }
    // The report's field: the play figures (median, 99th percentile, the five slowest with their
    // game second, how many went over the budget) and the load's (frames, slowest, total).
    Engine::Json::Value ToJson() const;

private:
    std::vector<std::pair<double, double>> _play;  // microseconds, game second
    std::vector<std::pair<double, double>> _load;
    int32_t _sceneStarts = -1;
    int32_t _builds = 0;
    bool _loading = true;  // the boot, before the first location is built
};

}  // namespace Game::App
