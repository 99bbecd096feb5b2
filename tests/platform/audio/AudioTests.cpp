/*
 * Covers sound from volume arithmetic and generated clips through loading WAV files to playback by
 * AudioSource. Playback runs with SDL's dummy driver and with no device, and frames stepped by
 * hand move its clock in the checks. The assets root, the group volumes and the scenes are shared
 * by the whole process, so the tests that change them put them back or clear them at the end.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/resources/Resources.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Engine;

namespace {

TEST(AudioMixerVolume, DecibelsMapToLinearGain) {
    struct Case {
        float db;
        float linear;
    };
    // The gain is 10 to the power of db / 20, so -20 gives 0.1 and -6.0206 gives 0.5. Positive
    // values are held at 1, so +12 does not amplify, and a value that is not a number becomes
    // silence.
    for (auto [db, linear] : std::initializer_list<Case>{
             {0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-80.0f, 0.0f}, {-200.0f, 0.0f}, {12.0f, 1.0f}, {NAN, 0.0f}}) {
        EXPECT_NEAR(AudioMixer::DbToLinear(db), linear, 1e-4f) << db;
    }
    AudioMixer::SetGroupVolumeDb(AudioMixer::kMusic, -10.0f);
    AudioMixer::SetGroupVolumeDb(AudioMixer::kEffects, 5.0f);
    EXPECT_EQ(AudioMixer::GetGroupVolumeDb(AudioMixer::kMusic), -10.0f);
    // The stored volume is capped as well: 5 is kept as 0, while -10 above is kept unchanged.
    EXPECT_EQ(AudioMixer::GetGroupVolumeDb(AudioMixer::kEffects), 0.0f);
    // Group volumes outlive the test, so music goes back to full; effects already ended at 0.
    AudioMixer::SetGroupVolumeDb(AudioMixer::kMusic, 0.0f);
}

TEST(AudioClipSynth, GeneratedClipsHaveTheirLengthAndStayInRange) {
    for (const auto& clip : {AudioClip::Beep("beep", 440.0f, 0.2f), AudioClip::Click("click"), AudioClip::Horn("horn", 0.5f),
                             AudioClip::Chime("chime")}) {
        ASSERT_FALSE(clip->Samples().empty()) << clip->Name();
        float peak = 0.0f;
        for (float s : clip->Samples()) peak = std::max(peak, std::abs(s));
        // The lower bound catches a clip that has samples but is practically silent, the upper one
        // a clip beyond full scale.
        EXPECT_GT(peak, 0.05f) << clip->Name();
        EXPECT_LE(peak, 1.0f) << clip->Name();
    }
    EXPECT_NEAR(AudioClip::Beep("b", 440.0f, 0.2f)->Length(), 0.2f, 1e-3f);
    // A wild generator is clamped, and nothing not-a-number gets through.
    auto wild = AudioClip::Synthesize("wild", 0.01f, [](float t) { return t > 0.005f ? NAN : 7.0f; });
    // The generator returns 7 for the first 5 ms, which is held at 1, and not-a-number after that,
    // which becomes 0.
    EXPECT_EQ(wild->Samples().front(), 1.0f);
    EXPECT_EQ(wild->Samples().back(), 0.0f);

    // Twice the pitch: half as long, the same shape.
    const auto ramp = AudioClip::Synthesize("ramp", 0.1f, [](float t) { return t * 10.0f; });
    const auto fast = ramp->Resampled(2.0f);
    EXPECT_EQ(fast.size(), ramp->Samples().size() / 2);
    // The ramp climbs from 0 to 1 over its 0.1 seconds, so the middle sample of both versions must
    // be close to 0.5.
    EXPECT_NEAR(fast[fast.size() / 2], ramp->Samples()[ramp->Samples().size() / 2], 1e-3f);
}

// Points the assets root at a temporary folder for each test. The old root is restored before the
// folder is deleted, so the setting never names a folder that is gone.
class AudioFiles : public testing::Test {
protected:
    void SetUp() override {
        previous = Resources::AssetsRoot();
        root = std::filesystem::temp_directory_path() / "railtrip_audio_test";
        std::filesystem::create_directories(root / "sounds");
        Resources::SetAssetsRoot(root.string());
    }
    void TearDown() override {
        Resources::SetAssetsRoot(previous);
        std::filesystem::remove_all(root);
    }
    std::string previous;
    std::filesystem::path root;
};

// Writes a minimal WAV file with 16-bit PCM samples, interleaved by channel. Numbers are copied in
// the byte order of the host, which matches the format only on little-endian machines.
void WriteWav(const std::filesystem::path& path, int rate, int channels, const std::vector<int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own field and the tag before it: 36 bytes of header still to
    // come, plus the samples.
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per sample frame: stereo at 22050 Hz gives 88200 and 4.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
}

TEST_F(AudioFiles, LoadsWavByNameAndRefusesTheRest) {
    // Stereo at 22050 Hz, a quarter second: mono at the clip rate, still a quarter second.
    WriteWav(root / "sounds" / "door.wav", 22050, 2, std::vector<int16_t>(22050 / 4 * 2, 8000));
    std::ofstream(root / "sounds" / "broken.wav") << "not a sound";
    // The name carries neither folder nor extension; the loader has to find sounds/door.wav under
    // the root.
    const auto door = AudioClip::Load("door");
    ASSERT_NE(door, nullptr);
    EXPECT_NEAR(door->Length(), 0.25f, 2e-3f);
    // Both channels hold 8000, so mixing down must average them to about 0.244; adding them would
    // give twice that.
    EXPECT_NEAR(door->Samples()[100], 8000.0f / 32768.0f, 1e-3f);

    LogCapture log;
    EXPECT_EQ(AudioClip::Load("missing"), nullptr);
    EXPECT_EQ(AudioClip::Load("broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("../secrets"), nullptr);
    // Each refused name gives a null clip and one log entry, and none of them throws.
    EXPECT_EQ(log.CountContaining("[AudioClip]"), 3u);
}

// The parameter chooses between the dummy driver and no device at all, and the same expectations
// must hold for both.
class AudioPlayback : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            // SDL reads the variable when audio is opened, so it has to be set first.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (!AudioMixer::Open()) GTEST_SKIP() << "No audio device even with the dummy driver";
        }
        scene = &SceneManager::CreateScene("Audio");
        SceneManager::SetActiveScene(scene);
    }
    void TearDown() override {
        SceneManager::UnloadAll();
        FrameLoop::ClearHooks();
        // Also reached when the mixer was never opened, so Close has to accept that.
        AudioMixer::Close();
    }
    Scene* scene = nullptr;
};

TEST_P(AudioPlayback, SourcePlaysDelaysLoopsAndStops) {
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.Clip = AudioClip::Beep("beep", 660.0f, 2.0f);
    // The two frames add up to 0.05 and then 0.11 seconds, so the 0.1 second delay runs out in the
    // second one.
    source.PlayDelayed(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    FrameLoop::RunFrame(0.05f);
    EXPECT_FALSE(source.IsPlaying());
    FrameLoop::RunFrame(0.06f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Pitch = 1.5f;
    // Started again after Stop, this time looping, so the silence checked below cannot come from
    // the clip reaching its end.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    source.gameObject().SetActive(false);  // a hidden speaker falls silent
    EXPECT_FALSE(source.IsPlaying());

    AudioSource::PlayOneShot(AudioClip::Click("click"), 0.8f);  // the clip may go: the pool keeps it
    // A missing clip must be ignored, so callers can pass on a failed load unchecked.
    AudioSource::PlayOneShot(nullptr);
}

INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, AudioPlayback, testing::Bool(),
                         [](const auto& info) { return info.param ? "DummyDevice" : "NoDevice"; });

TEST(SilentAudio, WithoutADeviceTheClipStillTakesItsTime) {
    Scene& scene = SceneManager::CreateScene("SilentAudio");
    SceneManager::SetActiveScene(&scene);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.Clip = AudioClip::Beep("beep", 660.0f, 0.1f);
    source.Pitch = 0.5f;  // twice as long
    source.Play();
    // At half pitch the 0.1 second clip lasts 0.2 seconds. Nine frames reach 0.18 and it still
    // plays; three more reach 0.24 and it has ended. Neither check sits on the exact end, where
    // float rounding could tip the result.
    for (int i = 0; i < 9; ++i) FrameLoop::RunFrame(0.02f);
    EXPECT_TRUE(source.IsPlaying());
    for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(0.02f);
    EXPECT_FALSE(source.IsPlaying());
    SceneManager::UnloadAll();
    FrameLoop::ClearHooks();
}

}  // namespace
