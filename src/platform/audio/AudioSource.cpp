/*
 * Plays clips either through a component that tracks its own channel or as one-shots that nobody
 * tracks. Play and PlayDelayed first Stop, then lead to StartNow, at once or from Update when the
 * delay runs out. StartNow gets a chunk from the clip and a channel from the mixer; if either is
 * unavailable, _channel stays -1 and Update counts the clip's length down instead. Since channels
 * can be taken over by other sounds, a channel number counts as ours only while it still holds
 * _chunk.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {
// A one-shot's clip stays alive while its channel may still play it, even if the caller lets go.
std::array<std::shared_ptr<AudioClip>, 64> g_oneShotClips;
}  // namespace

void AudioSource::Play() {
    Stop();
    StartNow();
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (seconds <= 0.0f) {
        StartNow();
        return;
    }
    // Set after Stop, which would otherwise cancel it. IsPlaying stays false until the delay is
    // over.
    _pendingDelay = seconds;
}

void AudioSource::StartNow() {
    _pendingDelay = -1.0;
    if (!Clip) return;
    _playing = true;
    const float pitch = std::clamp(Pitch, 0.01f, 100.0f);
    // A 2 second clip at pitch 0.5 lasts 4 seconds. This is set even when a device is there,
    // because the lines below may still return without a channel.
    _silentLeft = static_cast<double>(Clip->Length()) / pitch;
    Mix_Chunk* chunk = Clip->Chunk(pitch);
    if (!chunk) return;  // no device: time runs silently
    const int channel = AudioMixer::FreeChannel(Group);
    if (channel < 0) return;
    // Set before playing so that the sound does not begin at the level of the channel's previous
    // user.
    AudioMixer::SetChannelVolume(channel, Volume);
    _channel = Mix_PlayChannel(channel, chunk, Loop ? -1 : 0);
    _chunk = _channel >= 0 ? chunk : nullptr;
}

void AudioSource::Stop() {
    _pendingDelay = -1.0;
    // Only our own sound: the channel may have been handed to another since.
    if (_channel >= 0 && AudioMixer::IsOpen() && Mix_GetChunk(_channel) == _chunk && Mix_Playing(_channel))
        Mix_HaltChannel(_channel);
    _channel = -1;
    _chunk = nullptr;
    _playing = false;
}

bool AudioSource::IsPlaying() const {
    if (!_playing) return false;
    if (_channel >= 0 && AudioMixer::IsOpen())
        return Mix_GetChunk(_channel) == static_cast<Mix_Chunk*>(_chunk) && Mix_Playing(_channel);
    return Loop || _silentLeft > 0.0;
}

void AudioSource::Update() {
    // Unscaled time, so delays and silent playback go on while the game is slowed or paused.
    const double dt = Time::UnscaledDeltaTime();
    if (_pendingDelay >= 0.0) {
        _pendingDelay -= dt;
        if (_pendingDelay <= 0.0) StartNow();
        // The frame that starts the clip is not also taken off its remaining time.
        return;
    }
    if (_playing && _channel < 0) {
        _silentLeft -= dt;
        if (!Loop && _silentLeft <= 0.0) _playing = false;
    }
    if (_channel >= 0 && AudioMixer::IsOpen()) AudioMixer::SetChannelVolume(_channel, Volume);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume, std::string_view group,
                              float pitch) {
    if (!clip) return;
    Mix_Chunk* chunk = clip->Chunk(std::clamp(pitch, 0.01f, 100.0f));
    if (!chunk) return;
    const int channel = AudioMixer::FreeChannel(group);
    if (channel < 0) return;
    AudioMixer::SetChannelVolume(channel, volume);
    // The clip is stored in its channel's slot until another one-shot starts there, so it may be
    // kept well after the sound has ended.
    if (Mix_PlayChannel(channel, chunk, 0) >= 0 && static_cast<size_t>(channel) < g_oneShotClips.size())
        g_oneShotClips[static_cast<size_t>(channel)] = clip;
}

}  // namespace Engine
