// Tap fever: holding in idle mode drains the meter, letting go refills it, and the bonuses last
// exactly as long as a hold drains energy that is left.
#include "../../support/TapFeverParts.h"
#include "train/mode/IDeliveryModeProvider.h"
#include "frame/remote/RemoteConfigService.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsFixture.h"
#include "train/mode/GameModeSwitcher.h"
#include "train/tapfever/TapFeverAvailabilitySystem.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Runtime;
using Gameplay::GameMode::GameMode;

// Steps the tap fever parts frame by frame through a small harness that turns a pressed flag into
// ticks and counts the events that come back. The controller ticks before the meter in each frame,
// so it works from the energy the previous frame left behind. Energy starts at 30 and moves by 1
// per second either way, which lets the tests state durations as numbers of 0.1 s frames. The last
// test leaves the harness aside and checks the unlocking, which also depends on stored preferences
// and the remote switch.
struct Meter {
    Data::Configs::MainConfig Config;
    Engine::Di::Container Container;
    TestSupport::TapFeverParts Parts{Config, Container};
    int empties = 0, fulls = 0, drainingOn = 0, drainingOff = 0;
    // Declared last and therefore destroyed first, while the parts and the counters its handlers
    // write to still exist.
    Engine::SubscriptionBag subs;

    Meter() {
        subs += Parts.System.BecameEmpty.Subscribe([this] { ++empties; });
        subs += Parts.System.BecameFull.Subscribe([this] { ++fulls; });
        subs += Parts.Controller.DrainingChanged.Subscribe([this](bool on) { ++(on ? drainingOn : drainingOff); });
        // Availability is granted by hand here, without the idle time that the availability system
        // asks for in the last test.
        Parts.Controller.SetAvailable(true);
    }
    // One frame as the scope ticks it: the controller, then the meter.
    void Frame(float dt = 0.1f) {
        Parts.Controller.Tick();
        Parts.System.Step(dt);
    }
    // Only sets the flag; the controller reacts to it in the next Frame.
    void Hold(bool pressed) { Parts.Input.IsPressed = pressed; }
    float Energy() const { return Parts.Service.Energy(); }
};

TEST(TapFever, HoldingDrainsTheMeterOnceAndTheBonusesEndWithTheEnergy) {
    Meter m;
    EXPECT_FLOAT_EQ(m.Energy(), 30.0f) << "the meter starts full";
    m.Hold(true);
    m.Frame();
    EXPECT_TRUE(m.Parts.Controller.IsActive());
    EXPECT_FLOAT_EQ(m.Parts.Bonus.SpeedBonus(), 1.2f);
    EXPECT_FLOAT_EQ(m.Parts.Bonus.BoardingBonus(), 0.2f);
    EXPECT_EQ(m.drainingOn, 1);
    // With the frame above this makes 31.1 s against 30 energy. The surplus covers float rounding
    // and leaves several frames on a dry meter, in which BecameEmpty must not be raised again.
    for (int i = 0; i < 310; ++i) m.Frame();  // 31 s of holding at 1 energy per second
    EXPECT_FLOAT_EQ(m.Energy(), 0.0f);
    EXPECT_EQ(m.empties, 1);
    EXPECT_FALSE(m.Parts.Controller.IsActive()) << "no energy, no bonus";
    EXPECT_FLOAT_EQ(m.Parts.Bonus.SpeedBonus(), 1.0f);
    EXPECT_FLOAT_EQ(m.Parts.Bonus.BoardingBonus(), 0.0f);
    EXPECT_EQ(m.drainingOff, 1) << "the suction effect stops once the frame sees the dry meter";
    EXPECT_TRUE(m.Parts.System.IsDraining()) << "an empty meter stays draining until the finger lifts";
}

TEST(TapFever, ReleasedMeterRefillsAtOnePerSecondToItsTopAndNoFurther) {
    Meter m;
    m.Hold(true);
    for (int i = 0; i < 150; ++i) m.Frame();
    EXPECT_NEAR(m.Energy(), 15.0f, 0.05f);
    m.Hold(false);
    m.Frame();
    EXPECT_FALSE(m.Parts.Controller.IsActive());
    // With the release frame above, 101 frames refill 10.1, so 15 becomes about 25.1, inside the
    // tolerance of 0.2.
    for (int i = 0; i < 100; ++i) m.Frame();
    EXPECT_NEAR(m.Energy(), 25.0f, 0.2f) << "ten seconds of refilling";
    // Another 20 s would lead to about 45; the meter has to stop at 30 and report being full just
    // once.
    for (int i = 0; i < 200; ++i) m.Frame();
    EXPECT_FLOAT_EQ(m.Energy(), 30.0f);
    EXPECT_EQ(m.fulls, 1);
}

TEST(TapFever, APauseStopsDrainingAtOnceAndTheMeterRefillsMeanwhile) {
    Meter m;
    m.Hold(true);
    for (int i = 0; i < 50; ++i) m.Frame();
    const float held = m.Energy();
    m.Parts.Controller.SetPaused(true);
    // No frame has run since SetPaused, so the event must come from that call itself and not from
    // the next tick.
    EXPECT_EQ(m.drainingOff, 1) << "opening a window while holding stops the drain at once";
    EXPECT_FALSE(m.Parts.Controller.IsActive());
    m.Frame();
    EXPECT_GT(m.Energy(), held) << "paused, the meter refills even with the finger down";
}

TEST(TapFever, BoardingBonusIsOffInSuctionDeliveryButTheSpeedBonusStays) {
    struct Suction final : Gameplay::GameMode::IDeliveryModeProvider {
        Gameplay::GameMode::DeliveryType ActiveDeliveryType() const override {
            return Gameplay::GameMode::DeliveryType::Suction;
        }
    } suction;
    Meter m;
    // Bound after the parts were built, so the bonus has to find the delivery mode later than its
    // construction. The provider is declared before the meter and outlives the container.
    m.Container.BindInstance<Suction, Gameplay::GameMode::IDeliveryModeProvider>(suction, Engine::Di::Form::SelfAndInterfaces);
    m.Hold(true);
    m.Frame();
    EXPECT_FLOAT_EQ(m.Parts.Bonus.BoardingBonus(), 0.0f);
    EXPECT_FLOAT_EQ(m.Parts.Bonus.SpeedBonus(), 1.2f);
}

class TapFeverUnlock : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path())); }
    void TearDown() override {
        // Closed while dir still exists, since members are destroyed only after TearDown. The
        // remote switch is static and would otherwise keep its value for later tests.
        Engine::PlayerPrefs::Close();
        Services::RemoteConfig::RemoteConfigService::RestoreDefaults();
    }
    PrefsTest::TempDir dir;
};

TEST_F(TapFeverUnlock, OpensAfterThirtySecondsOfIdleAndOnlyWithTheRemoteSwitch) {
    for (bool remote : {false, true}) {
        // The first round stores the unlocked key as 1, which must not carry over into the second.
        Engine::PlayerPrefs::DeleteAll();
        Services::RemoteConfig::RemoteConfigService::TapFever = remote;
        Data::Configs::MainConfig config;
        Engine::Di::Container container;
        TestSupport::TapFeverParts parts(config, container);
        Gameplay::GameMode::GameModeSwitcher modes;
        Systems::TapFever::TapFeverAvailabilitySystem availability(parts.Controller, modes);
        availability.Initialize();
        // 50 s of manual driving, well over the 30 s needed, so any counting outside idle would
        // show.
        for (int i = 0; i < 100; ++i) availability.Step(0.5f);
        EXPECT_FALSE(availability.IsUnlocked()) << "manual driving counts nothing";
        modes.SwitchTo(GameMode::Idle);
        // 59 steps of 0.5 s make 29.5 s; the single step after the check reaches 30.
        for (int i = 0; i < 59; ++i) availability.Step(0.5f);
        EXPECT_FALSE(availability.IsUnlocked());
        availability.Step(0.5f);
        EXPECT_TRUE(availability.IsUnlocked());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(Systems::TapFever::TapFeverAvailabilitySystem::UnlockedKey), 1);
        // The unlock and its stored key come in both rounds; the remote switch decides only
        // whether the controller becomes available.
        EXPECT_EQ(parts.Controller.IsAvailable(), remote) << "remote switch " << remote;
        modes.SwitchTo(GameMode::Manual);
        EXPECT_FALSE(parts.Controller.IsAvailable()) << "only in idle mode";
        availability.Dispose();
    }
}

}  // namespace
