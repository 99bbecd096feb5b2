#pragma once
// A small configuration of locations, a fresh store folder, and frames with the async scheduler.
#include "frame/config/MainConfig.h"
#include "platform/async/Async.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace SaveTest {

using Game::Runtime::Data::LocationID;
using Game::Runtime::Data::Configs::MainConfig;

// `count` maps in LocationID order; map i starts its train at 0.1 * (i + 1) forward, with the
// star thresholds given (the same for every map).
inline MainConfig ConfigWithMaps(int count, std::vector<int32_t> thresholds = {0, 50, 100, 200}) {
    MainConfig config;
    for (int i = 0; i < count; ++i) {
        auto& map = config.Level.Maps.emplace_back();
        map.LocationID = static_cast<LocationID>(i);
        map.TrainLocation.StartSplinePercent = 0.1f * static_cast<float>(i + 1);
        map.TrainLocation.StartLocationDirection = Game::Runtime::Data::SplineDirection::Forward;
        map.OpenBuildingRequirements = {1, 2, 3};
        for (int32_t t : thresholds) map.Progression.LevelUps.push_back({t});
    }
    return config;
}

// Store in a fresh folder, scheduler installed, time from zero.
class SaveFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
        Engine::Async::Install();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    }
    void TearDown() override {
        Engine::Async::Uninstall();
        Engine::PlayerPrefs::Close();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    static void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::RunFrame(dt);
    }
    // Runs frames until `done`, giving the worker threads real time between frames; gives up
    // after a few seconds so a broken routine fails instead of hanging.
    static bool FramesUntil(const std::function<bool()>& done, float dt = 0.0f) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            Engine::FrameLoop::RunFrame(dt);
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void Reopen() {
        Engine::PlayerPrefs::Close();
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
    }
    PrefsTest::TempDir dir;
};

}  // namespace SaveTest
