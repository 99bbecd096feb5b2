#include "support/StationWorld.h"

#include <gtest/gtest.h>

using namespace RailtripTest;

// The slow motion of an accident always hands the clock back at exactly 1: when it runs out, when
// a location change stops it, and when the train goes away mid-effect.
TEST(TrainWorldInteractor, DamageEffectEndsAtTimeScaleOne) {
    for (int stopAfterFrames : {-1, 3, 20}) {
        StationWorld world;
        world.interactor->PlayDamageEffect();
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.3f);
        for (int i = 0; i < 200; ++i) {
            if (i == stopAfterFrames) world.interactor->StopDamageVfx();
            world.Frame();
        }
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << stopAfterFrames;
        EXPECT_FALSE(world.interactor->IsDamageEffectRunning());
    }
}

TEST(TrainWorldInteractor, DoorsFacingThePlatformAreBoardingSlots) {
    StationWorld world;
    world.SetTrainX(0.0f);
    ASSERT_TRUE(world.interactor->UpdateBoardingSlots(*world.stations[0]->UnitPlatform()));
    EXPECT_EQ(world.interactor->BoardingSlots().size(), 1u);
    // The far door has no walkable ground beside it.
    EXPECT_TRUE(world.interactor->OppositeBoardingSlots().empty());
    world.SetTrainX(30.0f);
    EXPECT_FALSE(world.interactor->UpdateBoardingSlots(*world.stations[0]->UnitPlatform()));
}
