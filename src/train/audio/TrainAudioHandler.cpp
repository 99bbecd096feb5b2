/*
 * Turns the follower's speed into sound, using a countdown in distance for the running puffs and a
 * drop in speed for the stop sound. OnUpdate feeds the speed to Step, which compares it with the
 * previous one, so Step should run once per frame. Awake creates the audio sources that Step plays
 * through.
 */
#include "train/audio/TrainAudioHandler.h"

#include "frame/config/MainConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/spline/SplineFollower.h"
#include "world/audio/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::Gameplay::Train {

void TrainAudioHandler::InjectDependencies(Engine::Di::Container& container) {
    if (auto* config = container.TryResolve<Data::Configs::MainConfig>()) Construct(config->Audio);
}

void TrainAudioHandler::Awake() {
    _follower = GetComponent<Engine::SplineFollower>();
    for (auto& source : _sources) source = &gameObject().AddComponent<Engine::AudioSource>();
    _stopSource = &gameObject().AddComponent<Engine::AudioSource>();
}

void TrainAudioHandler::OnUpdate() {
    // The sign is dropped so that a negative speed sounds like a positive one; without a follower
    // the speed counts as zero.
    Step(_follower ? std::abs(_follower->FollowSpeed()) : 0.0f, Engine::Time::DeltaTime());
}

void TrainAudioHandler::Step(float a, float deltaTime) {
    auto* audio = Audio::AudioManager::Instance;
    if (!audio || !Audio::AudioManager::IsSoundEnabled) return;
    const bool slowing = a < _previousSpeed;
    // The countdown runs only while speed holds or rises, so puffs die away during braking.
    if (!slowing) _time -= a * deltaTime;
    if (std::abs(a) < 1e-6f || (slowing && a < _stopSpeedEpsilon)) {
        if (slowing && _stopSource && !_stopSource->IsPlaying() && !_audioConfig.TrainStopSound.empty()) {
            // The index stays valid only because the integer range leaves out its upper bound.
            const auto& sound = _audioConfig.TrainStopSound[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int32_t>(_audioConfig.TrainStopSound.size())))];
            _stopSource->Clip = audio->Bank().Get(sound.Clip);
            _stopSource->Pitch = Engine::Random::Range(0.8f, 1.2f);
            _stopSource->Volume = sound.Volume;
            if (_stopSource->Clip) {
                _stopSource->Play();
                Audio::AudioManager::NoteSoundPlayed();
            }
            // Makes the next start puff at once instead of finishing an old countdown.
            _time = 0.0f;
        }
    } else if (_time <= 0.0f) {
        const float r = Engine::Random::Value();
        _index = (_index + 1) % RunningSourceCount;
        // Cubing favours short gaps: at rate 1, r = 0.5 adds 1.125, and the gap stays between 1
        // and 2.
        _time += _soundRate * (r * r * r + 1.0f);
        if (auto* source = _sources[static_cast<size_t>(_index)]) {
            if (!source->Clip) source->Clip = audio->Bank().Get(RunningClip);
            // Pitch climbs from 0.8 at speed 10 to 1.2 at 20, so 15 gives 1.0 before the small
            // random shift.
            source->Pitch = 0.8f + 0.4f * std::clamp((a - 10.0f) / 10.0f, 0.0f, 1.0f) + Engine::Random::Range(-0.03f, 0.05f);
            if (source->Clip) {
                source->Play();
                Audio::AudioManager::NoteSoundPlayed();
            }
        }
    }
    _previousSpeed = a;
}

}  // namespace Game::Runtime::Gameplay::Train
