#pragma once
// The locomotive's running and stopping sounds: puffs that come faster and higher the faster the
// train runs (counted per metre travelled, cycled over a few sources), and a brake sound when
// the train comes to a stop.
#include "frame/config/AudioConfig.h"
#include "platform/core/Component.h"

#include <array>

namespace Engine {
class AudioSource;
class SplineFollower;
}  // namespace Engine

namespace Game::Runtime::Gameplay::Train {

class TrainAudioHandler final : public Engine::Component {
public:
    static constexpr int RunningSourceCount = 3;
    static constexpr const char* RunningClip = "train_chuff";

    float _soundRate = 1.0f;
    float _stopSpeedEpsilon = 1.0f;

    void InjectDependencies(Engine::Di::Container& container) override;
    void Construct(const Data::Configs::AudioConfig& config) { _audioConfig = config; }
    // Per frame, after the follower's speed was set.
    void OnUpdate();
    // The same with the speed and time step given (tests).
    void Step(float speed, float deltaTime);

    int RunningIndex() const { return _index; }
    const Engine::AudioSource* StopSource() const { return _stopSource; }

protected:
    void Awake() override;

private:
    Data::Configs::AudioConfig _audioConfig;
    std::array<Engine::AudioSource*, RunningSourceCount> _sources{};
    Engine::AudioSource* _stopSource = nullptr;
    Engine::SplineFollower* _follower = nullptr;
    int _index = 0;
    float _previousSpeed = 0.0f;
    float _time = 0.0f;
};

}  // namespace Game::Runtime::Gameplay::Train
