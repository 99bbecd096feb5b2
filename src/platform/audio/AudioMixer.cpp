/*
 * Owns the one audio device and turns group levels in decibels into SDL_mixer channel volumes. All
 * state sits in a single static MixerState, and group levels can be set before Open, which applies
 * them. A sound is started by asking FreeChannel for a channel, setting its level with
 * SetChannelVolume, then playing on it. Each channel remembers its own level apart from its
 * group's, so RefreshVolumes can recompute the product whenever a group changes.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {
// Channels 0-1 are music, 2-23 effects and 24-31 full-level effects. Open tags these ranges and
// ChannelDb works them out again from the same constants, so both must change together.
constexpr int kMusicChannels = 2;
constexpr int kFullChannels = 8;  // the last channels: effects that are never lowered
constexpr int kChannels = 32;
constexpr int kMusicTag = 1;
constexpr int kEffectsTag = 2;
constexpr int kFullTag = 3;

struct MixerState {
    bool open = false;
    bool failedOnce = false;
    unsigned long long device = 0;
    // Not reset by Close, so a reopened device gets a new number and clips can tell that their old
    // chunks are stale. Counting from 1 keeps 0 free for "closed".
    unsigned long long nextDevice = 1;
    float musicDb = 0.0f;
    float effectsDb = 0.0f;
    float fullDb = 0.0f;
    // Level of each channel before its group's is applied.
    std::array<float, kChannels> channelBase{};
};
MixerState& State() {
    static MixerState state;
    return state;
}

bool IsMusic(std::string_view group) { return group == AudioMixer::kMusic; }
bool IsFull(std::string_view group) { return group == AudioMixer::kEffectsFull; }
bool Known(std::string_view group) {
    return group == AudioMixer::kMusic || group == AudioMixer::kEffects || group == AudioMixer::kEffectsFull;
}
// Returns a reference so that reading and setting share one lookup. Unknown names fall through to
// the effects level.
float& GroupDb(std::string_view group) {
    auto& s = State();
    return IsMusic(group) ? s.musicDb : IsFull(group) ? s.fullDb : s.effectsDb;
}
float ChannelDb(int channel) {
    auto& s = State();
    if (channel < kMusicChannels) return s.musicDb;
    return channel >= kChannels - kFullChannels ? s.fullDb : s.effectsDb;
}
void WarnUnknown(std::string_view group) {
    Log::Warning("[AudioMixer] Unknown group '{}'; using \"Effects\"", group);
}
}  // namespace

bool AudioMixer::Open() {
    auto& s = State();
    if (s.open) return true;
    // Passing 0 as the last argument allows no format changes, so SDL converts for the hardware if
    // needed. AudioClip::Chunk relies on this when it writes 16-bit stereo at 44100 Hz.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        // A later call tries again, but only the first failure is logged.
        if (!s.failedOnce) Log::Warning("[AudioMixer] No audio device ({}); sound is off", SDL_GetError());
        s.failedOnce = true;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    Mix_GroupChannels(0, kMusicChannels - 1, kMusicTag);
    Mix_GroupChannels(kMusicChannels, kChannels - kFullChannels - 1, kEffectsTag);
    Mix_GroupChannels(kChannels - kFullChannels, kChannels - 1, kFullTag);
    // Must be set before RefreshVolumes, which does nothing while the mixer is closed.
    s.open = true;
    s.device = s.nextDevice++;
    RefreshVolumes();
    return true;
}

void AudioMixer::Close() {
    auto& s = State();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.device = 0;
}

bool AudioMixer::IsOpen() { return State().open; }
unsigned long long AudioMixer::DeviceId() { return State().device; }

float AudioMixer::DbToLinear(float decibels) {
    // The limit itself is silent too: -80 gives 0, not 0.0001. For comparison, -20 gives 0.1.
    if (!(decibels > kSilentDb)) return 0.0f;  // also NaN
    return std::pow(10.0f, std::min(decibels, 0.0f) / 20.0f);
}

void AudioMixer::SetGroupVolumeDb(std::string_view group, float decibels) {
    if (!Known(group)) WarnUnknown(group);
    // Has to come before clamp, which would let NaN through.
    if (std::isnan(decibels)) decibels = kSilentDb;
    decibels = std::clamp(decibels, kSilentDb, 0.0f);
    GroupDb(group) = decibels;
    RefreshVolumes();
}

float AudioMixer::GetGroupVolumeDb(std::string_view group) {
    return GroupDb(group);
}

float AudioMixer::GroupLinear(std::string_view group) { return DbToLinear(GetGroupVolumeDb(group)); }

// The channel is not reserved, so play on it before asking again. When a busy one is taken, its
// former user is not told; AudioSource finds out by comparing chunks.
int AudioMixer::FreeChannel(std::string_view group) {
    if (!State().open) return -1;
    if (!Known(group)) WarnUnknown(group);
    const int tag = IsMusic(group) ? kMusicTag : IsFull(group) ? kFullTag : kEffectsTag;
    int channel = Mix_GroupAvailable(tag);
    if (channel < 0) {
        // Every channel busy: the oldest sound gives way.
        channel = Mix_GroupOldest(tag);
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    return channel;
}

void AudioMixer::SetChannelVolume(int channel, float linear) {
    auto& s = State();
    if (!s.open || channel < 0 || channel >= kChannels) return;
    s.channelBase[static_cast<size_t>(channel)] = std::clamp(linear, 0.0f, 1.0f);
    const float group = DbToLinear(ChannelDb(channel));
    // A channel at 0.5 in a group at -20 dB gives 0.5 * 0.1 * 128 = 6.4, rounded to 6.
    Mix_Volume(channel, static_cast<int>(std::lround(s.channelBase[static_cast<size_t>(channel)] * group * MIX_MAX_VOLUME)));
}

void AudioMixer::RefreshVolumes() {
    auto& s = State();
    if (!s.open) return;
    for (int c = 0; c < kChannels; ++c) SetChannelVolume(c, s.channelBase[static_cast<size_t>(c)]);
}

}  // namespace Engine
