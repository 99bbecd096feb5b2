// The sound manager without a sound card: the player's switches mute their mixer groups, open
// windows lower the effects, every effect is counted, music follows the location index, and a
// name the game has no sound for plays nothing with one warning.
#include "world/audio/AudioManager.h"

#include "frame/settings/GameSettings.h"
#include "platform/async/Async.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PrefsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Game::Runtime::Data::GameSettings;
using Game::Runtime::Data::Configs::AudioConfig;
using Game::Runtime::Data::Configs::SoundSetting;
using Game::Runtime::Gameplay::Audio::AudioManager;
using Engine::AudioMixer;

// Settings, preferences, mixer levels, time and the sound counter are reached through static calls
// and so are shared by all tests of the program. The fixture sets up what it needs before each
// test and puts the switches and the clock back afterwards.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // The preferences are opened in a temporary directory before the settings are initialised,
        // so a test does not touch a player's own values. If opening fails, the test body does not
        // run.
        ASSERT_TRUE(Engine::PlayerPrefs::Open(dir.Path()));
        GameSettings::Init();
        Engine::Time::Reset();
        Engine::SceneManager::SetActiveScene(&Engine::SceneManager::CreateScene("Audio"));
        config.OpenWindowSound = {"window_open", 1.0f, 1.0f};
        config.CloseWindowSound = {"window_close", 1.0f, 1.0f};
        config.BarierSound = {"barrier_bell", 0.8f, 1.0f};
        config.FuelStationSound = {"fuel_station", 1.0f, 1.0f};
        config.AddResourceSound = {"resource_add", 1.0f, 1.0f};
        config.LocationMusic = {{"music_green", 0.5f, 1.0f}, {"music_desert", 0.5f, 1.0f}};
        // The object is created with its awakening deferred, so the manager already has its
        // configuration when CompleteConstruction lets it start. Without the delay it would wake
        // up before Construct.
        auto& object = Engine::GameObject::Create("AudioManager", nullptr, /*deferAwake*/ true);
        audio = &object.AddComponent<AudioManager>();
        audio->Construct(config);
        object.CompleteConstruction();
    }
    // The scene goes first, while settings and preferences are still there for the manager. The
    // switches are put back before the preferences close, and the fixture's configuration outlives
    // the manager that was built from it.
    void TearDown() override {
        Engine::SceneManager::UnloadAll();
        GameSettings::SetSounds(true);
        GameSettings::SetMusic(true);
        Engine::PlayerPrefs::Close();
        Engine::FrameLoop::ClearHooks();
        Engine::Time::Reset();
    }
    static float Db(std::string_view parameter) { return AudioManager::GetMixerFloat(parameter); }

    PrefsTest::TempDir dir;
    AudioConfig config;
    AudioManager* audio = nullptr;
};

}  // namespace

TEST_F(AudioTest, SwitchesMuteTheirGroupsAndOpenWindowsLowerOnlyTheEffects) {
    struct Case {
        bool sounds, music;
        float effects, full, musicDb, lowered;  // lowered: the effects while a window is open
    };
    // The level for a volume of 0.2, about -13.98 dB.
    const float lower = 20.0f * std::log10(0.2f);
    // All four combinations of the two switches. With sounds off the effects stay at -80 dB even
    // when lowered, so opening a window must not bring a muted group back up to about -14 dB.
    for (const Case c : {Case{true, true, 0.0f, 0.0f, 0.0f, lower}, Case{false, true, -80.0f, -80.0f, 0.0f, -80.0f},
                         Case{true, false, 0.0f, 0.0f, -80.0f, lower}, Case{false, false, -80.0f, -80.0f, -80.0f, -80.0f}}) {
        GameSettings::SetSounds(c.sounds);
        GameSettings::SetMusic(c.music);
        EXPECT_EQ(AudioManager::IsSoundEnabled, c.sounds);
        EXPECT_FLOAT_EQ(Db(AudioManager::SFXVolume), c.effects);
        EXPECT_FLOAT_EQ(Db(AudioManager::SFXNotVolumedVolume), c.full);
        EXPECT_FLOAT_EQ(Db(AudioManager::MusicVolume), c.musicDb);
        audio->SetSFXVolume(AudioManager::Volume::Lower);
        EXPECT_NEAR(Db(AudioManager::SFXVolume), c.lowered, 1e-3f) << c.sounds;
        EXPECT_FLOAT_EQ(Db(AudioManager::SFXNotVolumedVolume), c.full) << "the not-lowered group stays";
        // None silences the effects in every row, whatever the switch says.
        audio->SetSFXVolume(AudioManager::Volume::None);
        EXPECT_FLOAT_EQ(Db(AudioManager::SFXVolume), -80.0f);
        // Back to normal before the next row, which reads the effects level before it sets any
        // volume itself.
        audio->SetSFXVolume(AudioManager::Volume::Normal);
    }
    // Zero has no logarithm, so it maps to the floor of -80 dB. Values above 1 are capped: 3.0
    // would be about +9.5 dB but gives 0.
    EXPECT_FLOAT_EQ(AudioManager::GetDBVolume(0.0f), -80.0f);
    EXPECT_FLOAT_EQ(AudioManager::GetDBVolume(3.0f), 0.0f);
}

TEST_F(AudioTest, EffectsAreCountedWithoutADeviceAndAnUnknownNamePlaysNothingWithOneWarning) {
    // The counter is static and may still hold plays from an earlier test.
    AudioManager::ResetSoundsPlayed();
    audio->PlayOpenWindowSound();
    audio->PlayCloseWindowSound();
    EXPECT_EQ(AudioManager::SoundsPlayed(), 2);

    Engine::LogCapture log;
    audio->PlaySound({"no_such_sound", 1.0f, 1.0f});
    audio->PlaySound({"no_such_sound", 1.0f, 1.0f});
    // The two calls above share one name and warn once; the empty name is a second one, which
    // makes two warnings from three calls. None of them raises the play counter.
    audio->PlaySuccessUpgradeSound();  // not configured here: an empty name
    EXPECT_EQ(AudioManager::SoundsPlayed(), 2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u) << "one per name";
    // An empty horn list is a configuration fault: nothing plays, the game goes on.
    audio->PlayTrainHornSound();
    EXPECT_EQ(AudioManager::SoundsPlayed(), 2);
}

TEST_F(AudioTest, TheConfiguredEffectsAreMadeBeforeTheirFirstPlayAndAnUnknownOneStillWarnsThen) {
    // Nothing has been played yet, so these sounds can only be in the bank because the manager
    // made them while it was being set up.
    for (const char* effect : {"window_open", "window_close", "barrier_bell", "fuel_station", "resource_add"})
        EXPECT_TRUE(audio->Bank().Has(effect)) << effect;
    EXPECT_FALSE(audio->Bank().Has("music_green")) << "music is made when its location starts";

    // The fixture's manager is already set up, so the changed configuration is given to a second
    // one.
    config.EnterPassangerSound = {"no_such_effect", 1.0f, 1.0f};
    // The capture starts before the second manager is built, so a warning given while its sounds
    // are prepared would be counted too.
    Engine::LogCapture log;
    auto& object = Engine::GameObject::Create("OtherAudioManager", nullptr, /*deferAwake*/ true);
    auto& other = object.AddComponent<AudioManager>();
    other.Construct(config);
    object.CompleteConstruction();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << "nothing is said before the sound is wanted";
    EXPECT_FALSE(other.Bank().Has("no_such_effect"));
    AudioManager::ResetSoundsPlayed();
    other.PlayEnterPassengerSound();
    EXPECT_EQ(AudioManager::SoundsPlayed(), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(AudioTest, MusicFollowsTheLocationIndexAndLoops) {
    struct Case {
        int32_t index;
        const char* clip;
    };
    // With two tracks the index is held to the range 0 to 1: 7 plays the last one and -3 the
    // first.
    for (const Case c : {Case{0, "music_green"}, Case{1, "music_desert"}, Case{7, "music_desert"}, Case{-3, "music_green"}}) {
        audio->ChangeLevelMusic(c.index);
        // Stops the test if there is no clip, since the lines below read through it.
        ASSERT_TRUE(audio->MusicSource()->Clip) << c.index;
        EXPECT_EQ(audio->MusicSource()->Clip->Name(), c.clip) << c.index;
        EXPECT_TRUE(audio->MusicSource()->Loop);
        EXPECT_TRUE(audio->MusicSource()->IsPlaying());
        EXPECT_GT(audio->MusicSource()->Clip->Length(), 4.0f) << "a loop, not a blip";
    }
}

TEST_F(AudioTest, ResourceSoundsClimbForFiveSecondsAndTheBellSpreadsItsTenSources) {
    std::vector<float> pitches;
    // Each round runs 20 frames of 0.05 s, so the sounds are one second apart.
    for (int i = 0; i < 8; ++i) {
        audio->PlayAddResourceSound();
        pitches.push_back(audio->FuelSource()->Pitch);
        for (int f = 0; f < 20; ++f) Engine::FrameLoop::RunFrame(0.05f);
    }
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    // Each further sound of a run is 1/24 of an octave higher, so the third one has the pitch
    // 2^(2/24), about 1.059. The seventh comes 6 s after the first and starts a new run at 1. The
    // sixth falls right on the 5 s limit and is not checked.
    EXPECT_NEAR(pitches[2], std::pow(2.0f, 2.0f / 24.0f), 1e-5f);
    EXPECT_FLOAT_EQ(pitches[6], 1.0f) << "more than 5 s after the run's first sound";

    audio->PlayBarrierSound({3.0f, 0.0f, 1.0f});
    const float clip = audio->BarrierSource(0)->Clip->Length();
    // The sources share one clip and are spread evenly over its length, so the delay between them
    // is a tenth of the clip.
    EXPECT_NEAR(audio->BarrierSoundDelay(), clip / 10.0f, 1e-6f);
    for (int i = 0; i < AudioManager::BarrierSourceCount; ++i) EXPECT_TRUE(audio->BarrierSource(i)->Loop);
    // Stopping must reach every source, since each of them loops and would ring on by itself.
    audio->StopPlayBarrierSound();
    for (int i = 0; i < AudioManager::BarrierSourceCount; ++i) EXPECT_FALSE(audio->BarrierSource(i)->IsPlaying());
}

TEST_F(AudioTest, AFuelSoundAskedWhileOnePlaysIsDropped) {
    AudioManager::ResetSoundsPlayed();
    audio->PlayFuelStationSound(0);
    // No frame runs between the two calls, so the first sound is still playing. The second is
    // neither counted nor allowed to change the pitch of the one being heard.
    audio->PlayFuelStationSound(100);
    EXPECT_EQ(AudioManager::SoundsPlayed(), 1);
    EXPECT_FLOAT_EQ(audio->FuelSource()->Pitch, 1.0f);
}
