/*
 * Pins down how a list of command-line words becomes either a set of run options or an error. Each
 * test hands the words straight to the parser, with no program name in front, and reads the
 * result: Options holds a value when the words are accepted, and Error holds a text when they are
 * refused. Both sides of several limits are tried, so a changed limit or default shows up here.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

using App::ParseLaunchOptions;

TEST(LaunchOptions, ReadsEveryOption) {
    auto r = ParseLaunchOptions({"--headless", "--seconds", "60", "--fixed-dt", "0.05", "--seed", "42", "--data-dir",
                                 "/tmp/x", "--screenshot", "a.png", "--size", "320x480", "--log-level", "debug"});
    ASSERT_TRUE(r.Options) << r.Error;
    EXPECT_TRUE(r.Options->Headless);
    EXPECT_DOUBLE_EQ(r.Options->Seconds, 60.0);
    EXPECT_FLOAT_EQ(r.Options->FixedDt, 0.05f);
    EXPECT_EQ(r.Options->Seed, 42u);
    EXPECT_EQ(r.Options->DataDir, "/tmp/x");
    EXPECT_EQ(r.Options->Width, 320);
    EXPECT_EQ(r.Options->Height, 480);
    // 30 is accepted here and 29 is refused below, which fixes the lowest rate between them.
    EXPECT_FLOAT_EQ(ParseLaunchOptions({"--sim-rate", "30"}).Options->SimulationRate, 30.0f);
    auto slow = ParseLaunchOptions({"--headless", "--slow-frames-over", "250"});
    ASSERT_TRUE(slow.Options) << slow.Error;
    // The threshold option alone switches on both the frame times and the slow frame list. Without
    // a threshold of its own, the list uses 420.
    EXPECT_TRUE(slow.Options->FrameTimes && slow.Options->SlowFrames);
    EXPECT_DOUBLE_EQ(slow.Options->SlowFrameUs, 250.0);
    EXPECT_DOUBLE_EQ(ParseLaunchOptions({"--slow-frames"}).Options->SlowFrameUs, 420.0);
}

TEST(LaunchOptions, StartTimeSetsTheClockOnlyWhenGiven) {
    // The start time stays empty when not given, which keeps it apart from a given 0, the first
    // case below.
    EXPECT_FALSE(ParseLaunchOptions({"--headless"}).Options->StartTime);
    // 2147483648 is one more than a signed 32-bit number can hold, so the value must be kept in 64
    // bits.
    for (auto [text, value] : std::initializer_list<std::pair<const char*, int64_t>>{
             {"0", 0}, {"1900000000", 1900000000}, {"2147483648", 2147483648}, {"4102444800", 4102444800}}) {
        auto r = ParseLaunchOptions({"--headless", "--start-time", text});
        ASSERT_TRUE(r.Options) << text << ": " << r.Error;
        EXPECT_EQ(r.Options->StartTime, value) << text;
    }
}

TEST(LaunchOptions, HeadlessRunsTenSecondsUnlessTold) {
    auto r = ParseLaunchOptions({"--headless"});
    ASSERT_TRUE(r.Options);
    EXPECT_DOUBLE_EQ(r.Options->Seconds, 10.0);
}

TEST(LaunchOptions, RejectsUnknownOptionsAndBadValues) {
    // Besides unknown names, the list holds options whose value is missing, empty, of the wrong
    // form or out of range. The start time takes plain digits only: 1e9 is refused though it is a
    // whole number.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--seconds"}, {"--seconds", "ten"}, {"--seconds", "-1"}, {"--fixed-dt", "0"},
             {"--seed", "-3"}, {"--size", "540"}, {"--size", "0x0"}, {"--log-level", "loud"}, {"--data-dir", ""},
             {"--start-time"}, {"--start-time", "-5"}, {"--start-time", "32503680001"}, {"--start-time", "1e9"},
             {"--sim-rate", "29"}, {"--sim-rate", "fast"}, {"--window-shot", ""}, {"--slow-frames-over"},
             {"--slow-frames-over", "-1"}}) {
        auto r = ParseLaunchOptions(args);
        EXPECT_FALSE(r.Options) << args[0];
        EXPECT_FALSE(r.Error.empty());
    }
}

// A run whose frame count cannot be counted would quietly run no frames and report success.
TEST(LaunchOptions, RefusesRunsWhoseFrameCountOverflows) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
    };
    // The count is seconds divided by the step. 86400 s at 1e-6 s is 8.64e10 frames and is
    // accepted, so the count must not be held in 32 bits; 1e15 s at 0.01 s is 1e17 and is refused.
    for (const auto& [args, accepted] : std::vector<Case>{
             {{"--headless", "--seconds", "1e300"}, false},
             {{"--headless", "--fixed-dt", "1e-30"}, false},          // 10 s default over 1e-30 s
             {{"--headless", "--fixed-dt", "1e-50"}, false},          // no float that small
             {{"--headless", "--seconds", "1e15", "--fixed-dt", "0.01"}, false},
             {{"--headless", "--seconds", "1e300", "--fixed-dt", "1"}, false},
             {{"--headless", "--seconds", "86400", "--fixed-dt", "1e-6"}, true},
             {{"--headless", "--seconds", "600"}, true},
             {{"--seconds", "1e300"}, true}}) {                       // a window run counts time, not frames
        auto r = ParseLaunchOptions(args);
        EXPECT_EQ(r.Options.has_value(), accepted) << args[1] << " " << args.back();
        if (!accepted) {
            EXPECT_FALSE(r.Error.empty());
        }
    }
}
