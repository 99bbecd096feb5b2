#pragma once
// The one scene component that plays the game's sounds and music, reached through
// AudioManager::Instance by the HUD, the windows, the stations, the train and the world. Each
// game event plays its configured sound; the player's music and sound switches mute their groups;
// open windows lower the effects; many sounds add a short vibration when haptics are on.
#include "frame/config/AudioConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/audio/SoundBank.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string_view>

namespace Game::Runtime::Gameplay::Audio {

class AudioManager final : public Engine::Component {
public:
    struct Volume {
        static constexpr float Normal = 1.0f;
        static constexpr float Lower = 0.2f;
        static constexpr float None = 0.0f;
    };
    static constexpr int BarrierSourceCount = 10;
    // The mixer's exposed parameters and the groups behind them.
    static constexpr std::string_view MusicVolume = "MusicVolume";
    static constexpr std::string_view SFXVolume = "SFXVolume";
    static constexpr std::string_view SFXNotVolumedVolume = "SFXNotVolumedVolume";

    static inline AudioManager* Instance = nullptr;
    static inline bool IsSoundEnabled = true;
    static inline bool IsMusicEnabled = true;

    // Effects started since the counter was last reset (with or without an audio device).
    static int64_t SoundsPlayed() { return s_soundsPlayed; }
    static void ResetSoundsPlayed() { s_soundsPlayed = 0; }
    // A sound started on a source of its own (the train's engine) counts as well.
    static void NoteSoundPlayed() { ++s_soundsPlayed; }

    void Construct(const Data::Configs::AudioConfig& config);
    void InjectDependencies(Engine::Di::Container& container) override;

    void OnSettingsChanged();
    static float GetDBVolume(float volume);
    void SetSFXVolume(float volume);
    // The mixer parameter in decibels (the group behind it).
    static float GetMixerFloat(std::string_view parameter);

    void PlaySound(const Data::Configs::SoundSetting& sound);
    void PlayNotVolumedSound(const Data::Configs::SoundSetting& sound);
    void ChangeLevelMusic(int32_t locationIndex);

    void PlayOpenWindowSound();
    void PlayCloseWindowSound();
    void PlaySuccessUpgradeSound();
    void PlayFailUpgradeSound();
    void PlayEnterPassengerSound();
    void PlayUpgradePlatformSound();
    void PlayLuckyBonusSound();
    void PlayAddingTrainSound();
    void PlayCarHitSound();
    void PlayBuyStationSound();
    void PlayBuildingCompleteSound();
    void PlayDirectionButtonSound();
    void PlayAddingMoneySound();
    void PlayReverseToggleSound();
    void PlayButtonClickSound();
    void PlayGemsSound();
    void PlayTimWarpSound();
    void PlayTrainHornSound();
    void PlayTrainStopSound();
    void PlayOpenLevelSound();
    void PlayMissionCompleteSound();
    void PlayMissionFailSound();
    void PlayStationLevelUpSound();

    void PlayFuelStationSound(int32_t percent);
    void PlayCharacterAddingSound(float progress);
    void PlayAddResourceSound();
    void PlayBarrierSound(const glm::vec3& position);
    void StopPlayBarrierSound();

    // What tests and the run report read.
    const Engine::AudioSource* MusicSource() const { return _musicSource; }
    const Engine::AudioSource* FuelSource() const { return _fuelAudioSource; }
    const Engine::AudioSource* AddingCharacterSource() const { return _addingCharacterSource; }
    const Engine::AudioSource* BarrierSource(int i) const { return _barrierSources[static_cast<size_t>(i)]; }
    float BarrierSoundDelay() const { return _barrierSoundDelay; }
    SoundBank& Bank() { return _bank; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Pulse { None, Short, Strong };
    void PlayOn(std::string_view group, const Data::Configs::SoundSetting& sound, Pulse pulse);
    void SetupBarrierSources();
    void PrepareEffects();
    Engine::AudioSource& AddSource(const char* name, std::string_view group);
    const Data::Configs::SoundSetting* RandomOf(const std::vector<Data::Configs::SoundSetting>& sounds,
                                               std::string_view what);
    static void SetMixerFloat(std::string_view parameter, float decibels);

    Data::Configs::AudioConfig _audioConfig;
    Engine::AudioSource* _mainSource = nullptr;
    Engine::AudioSource* _addingCharacterSource = nullptr;
    Engine::AudioSource* _fuelAudioSource = nullptr;
    Engine::AudioSource* _barrierSource = nullptr;
    Engine::AudioSource* _musicSource = nullptr;
    Engine::AudioSource* _sfxNotVolumed = nullptr;
    std::array<Engine::AudioSource*, BarrierSourceCount> _barrierSources{};
    float _barrierSoundDelay = 0.0f;
    int32_t _resourceSoundN = 0;
    float _lastResourceSoundTime = -1000.0f;
    SoundBank _bank;
    Engine::Subscription _settingsSubscription;

    static inline int64_t s_soundsPlayed = 0;
};

}  // namespace Game::Runtime::Gameplay::Audio
