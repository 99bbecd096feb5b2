#pragma once
// Plays a clip on a scene object: volume, pitch (resampled: it changes length too), loop, a
// delayed start in real seconds, stop. Without an audio device it keeps time silently, so
// IsPlaying still reads true for the clip's length.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace Engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
    std::string Group = AudioMixer::kEffects;

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    bool IsPlaying() const;

    // A fire-and-forget sound on a pooled channel of the group, `pitch` times faster.
    static void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f,
                            std::string_view group = AudioMixer::kEffects, float pitch = 1.0f);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartNow();
    int _channel = -1;
    void* _chunk = nullptr;
    double _pendingDelay = -1.0;  // seconds left of a PlayDelayed
    double _silentLeft = 0.0;     // without a device: seconds left of the clip
    bool _playing = false;
};

}  // namespace Engine
