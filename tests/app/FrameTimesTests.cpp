// The --frame-times figures: the boot and each scene's load, up to the frame its location is
// built in, go in the load figure; every frame after that is a frame of play, the slow ones too.
#include "app/FrameTimes.h"

#include <gtest/gtest.h>

using Game::App::FrameTimes;

TEST(FrameTimes, LoadsRunFromASceneStartToItsBuildAndEverythingElseIsPlay) {
    struct Frame {
        double us;
        int32_t starts, builds;
        bool load;
    };
    // The boot scene is loaded before the first frame; the game scene loads, builds a frame later,
    // plays; a location change reloads it, and a scene added beside (no new start) is play.
    const std::initializer_list<Frame> frames{
        {30, 1, 0, true},   {40, 1, 0, true},   {9000, 2, 0, true}, {6000, 2, 1, true},
        {500, 2, 1, false}, {35, 2, 1, false},  {800, 2, 1, false}, {8000, 3, 1, true},
        {30, 3, 1, true},   {5000, 3, 2, true}, {40, 3, 2, false},  {30, 3, 2, false},
    };
    FrameTimes times;
    double at = 0.0;
    size_t loads = 0;
    for (const auto& f : frames) {
        times.Add(f.us, at += 0.05, f.starts, f.builds);
        loads += f.load ? 1 : 0;
        EXPECT_EQ(times.LoadFrames(), loads) << "frame at " << at;
    }
    const auto out = times.ToJson();
    EXPECT_EQ(out["frames"], 5);
    EXPECT_EQ(out["over_420us"], 2) << "a slow frame of play counts, the fade-in's first one too";
    EXPECT_EQ(out["slowest_us_at_s"][0], Engine::Json::Value::array({800.0, 0.4}));
    EXPECT_EQ(out["load"]["frames"], 7);
    EXPECT_EQ(out["load"]["slowest_us"], 9000.0);
    EXPECT_EQ(out["load"]["total_ms"], 28.1);
}

TEST(FrameTimes, ARunWithNoFramesStillReportsBothFigures) {
    const auto out = FrameTimes().ToJson();
    EXPECT_EQ(out["frames"], 0);
    EXPECT_FALSE(out.contains("median_us"));
    EXPECT_EQ(out["load"]["frames"], 0);
}
