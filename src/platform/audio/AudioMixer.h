#pragma once
// The audio device and its groups, "Music", "Effects" and "EffectsFull" (effects that stay at full
// level while the effects group is lowered), with volumes in decibels. When no device opens (no
// sound card, tests with the dummy driver failing), every call is a silent no-op.
#include <string>
#include <string_view>

namespace Engine {

class AudioMixer {
public:
    static constexpr const char* kMusic = "Music";
    static constexpr const char* kEffects = "Effects";
    static constexpr const char* kEffectsFull = "EffectsFull";
    static constexpr float kSilentDb = -80.0f;

    // True when a device is playing; false (one log line) when none could be opened.
    static bool Open();
    static void Close();
    static bool IsOpen();
    // Which opened device this is (changes with every Open); 0 while closed.
    static unsigned long long DeviceId();

    // -80 dB and below is silence, 0 dB full volume; louder is clamped to 0 dB.
    static void SetGroupVolumeDb(std::string_view group, float decibels);
    static float GetGroupVolumeDb(std::string_view group);
    static float DbToLinear(float decibels);

    // Source side: channels of a group and the volume a channel plays at.
    static int FreeChannel(std::string_view group);
    static float GroupLinear(std::string_view group);
    static void SetChannelVolume(int channel, float linear);
    static void RefreshVolumes();
};

}  // namespace Engine
