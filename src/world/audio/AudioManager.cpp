/*
 * Turns game events into sounds: an event method picks a configured sound, a mixer group and a
 * vibration, and PlayOn fetches the clip from the bank and starts it as a one-shot. Music, the
 * fuel sound and the barrier bell play on sources of their own, made in Awake, because they loop,
 * must not overlap themselves or have a position. Muting happens in the mixer groups, so a sound
 * started while muted still runs and is counted. The config may arrive before or after Awake.
 */
#include "world/audio/AudioManager.h"

#include "frame/config/MainConfig.h"
#include "frame/settings/GameSettings.h"
#include "platform/app/Haptics.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/di/Container.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game::Runtime::Gameplay::Audio {

using Data::GameSettings;
using Data::Configs::SoundSetting;
using Engine::AudioMixer;

namespace {
// The frequency ratio of one semitone, the twelfth root of two: raised to the power 12 it gives
// about 2, one octave.
constexpr float kSemitone = 1.059463f;

// Names other than the two tested here, SFXVolume among them, lead to the ordinary effects group.
std::string_view GroupOf(std::string_view parameter) {
    if (parameter == AudioManager::MusicVolume) return AudioMixer::kMusic;
    if (parameter == AudioManager::SFXNotVolumedVolume) return AudioMixer::kEffectsFull;
    return AudioMixer::kEffects;
}
}  // namespace

// Keeps its own copy of the config. The barrier sources are set up both here and in Awake: before
// Awake the call here returns early, and after Awake it works out the delay again from the clip
// now configured.
void AudioManager::Construct(const Data::Configs::AudioConfig& config) {
    _audioConfig = config;
    SetupBarrierSources();
    PrepareEffects();
}

// The effects are made while the location loads: the first boarding, bonus or window of a run
// would otherwise make its sound in the frame it plays. Music is made when its location starts.
void AudioManager::PrepareEffects() {
    _audioConfig.VisitFields([this](std::string_view name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        // The field's type decides at compile time: a single sound or a list of sounds is prepared
        // and other fields are passed over, so a new sound field needs no line here as long as
        // VisitFields reports it.
        if constexpr (std::is_same_v<Field, SoundSetting>) {
            _bank.Prepare(field.Clip);
        } else if constexpr (std::is_same_v<Field, std::vector<SoundSetting>>) {
            if (name == "LocationMusic") return;
            for (const auto& sound : field) _bank.Prepare(sound.Clip);
        }
    });
}

void AudioManager::InjectDependencies(Engine::Di::Container& container) {
    if (auto* config = container.TryResolve<Data::Configs::MainConfig>()) Construct(config->Audio);
}

// Gives the source a child object of its own, so that it can be moved without moving the manager
// or the other sources.
Engine::AudioSource& AudioManager::AddSource(const char* name, std::string_view group) {
    auto& object = Engine::GameObject::Create(name, &transform());
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.Group = std::string(group);
    return source;
}

// The sources must exist before SetupBarrierSources, which does nothing without the first barrier
// source. The settings are applied once by hand because the subscription reports later changes
// only.
void AudioManager::Awake() {
    Instance = this;
    _mainSource = &AddSource("MainSource", AudioMixer::kEffects);
    _addingCharacterSource = &AddSource("AddingCharacterSource", AudioMixer::kEffects);
    _fuelAudioSource = &AddSource("FuelSource", AudioMixer::kEffects);
    _barrierSource = &AddSource("BarrierSource", AudioMixer::kEffects);
    _musicSource = &AddSource("MusicSource", AudioMixer::kMusic);
    _sfxNotVolumed = &AddSource("SfxNotVolumed", AudioMixer::kEffectsFull);
    SetupBarrierSources();
    OnSettingsChanged();
    _settingsSubscription = GameSettings::OnSoundSettingsChanged.Subscribe([this] { OnSettingsChanged(); });
}

// The subscription's callback captures this, so it has to end with the component. Instance is
// cleared only if no later manager has taken it over.
void AudioManager::OnDestroy() {
    _settingsSubscription.Reset();
    if (Instance == this) Instance = nullptr;
}

// Spreads the bell's sources evenly over one clip length: with 10 sources a 0.6 s clip gives a
// delay of 0.06 s. Without a clip the delay is 0. Slot 0 reuses the source made in Awake, and the
// others are created just where still empty, so a repeated call adds no duplicates.
void AudioManager::SetupBarrierSources() {
    if (!_barrierSource) return;
    auto clip = _bank.Get(_audioConfig.BarierSound.Clip);
    _barrierSoundDelay = clip ? clip->Length() / static_cast<float>(BarrierSourceCount) : 0.0f;
    _barrierSources[0] = _barrierSource;
    for (int i = 1; i < BarrierSourceCount; ++i)
        if (!_barrierSources[static_cast<size_t>(i)])
            _barrierSources[static_cast<size_t>(i)] = &AddSource("BarrierSource", AudioMixer::kEffects);
}

// Switched-on groups go to 0 dB, which is full volume. The sound switch covers both effects
// groups, including the one that SetSFXVolume leaves alone.
void AudioManager::OnSettingsChanged() {
    IsSoundEnabled = GameSettings::Sounds();
    IsMusicEnabled = GameSettings::Music();
    SetMixerFloat(MusicVolume, IsMusicEnabled ? 0.0f : AudioMixer::kSilentDb);
    SetMixerFloat(SFXVolume, IsSoundEnabled ? 0.0f : AudioMixer::kSilentDb);
    SetMixerFloat(SFXNotVolumedVolume, IsSoundEnabled ? 0.0f : AudioMixer::kSilentDb);
}

float AudioManager::GetDBVolume(float volume) {
    if (std::isnan(volume)) volume = 0.0f;
    return 20.0f * std::log10(std::clamp(volume, 0.0001f, 1.0f));
}

void AudioManager::SetSFXVolume(float volume) {
    // While sounds are off the group must stay silent; setting a volume here would make the
    // effects audible again.
    if (!IsSoundEnabled) return;
    SetMixerFloat(SFXVolume, GetDBVolume(volume));
}

void AudioManager::SetMixerFloat(std::string_view parameter, float decibels) {
    AudioMixer::SetGroupVolumeDb(GroupOf(parameter), decibels);
}

float AudioManager::GetMixerFloat(std::string_view parameter) { return AudioMixer::GetGroupVolumeDb(GroupOf(parameter)); }

// Sound and vibration are independent: a missing clip skips the sound and the counter but not the
// pulse, and the pulse obeys the haptics setting, not the sound switch.
void AudioManager::PlayOn(std::string_view group, const SoundSetting& sound, Pulse pulse) {
    if (auto clip = _bank.Get(sound.Clip)) {
        Engine::AudioSource::PlayOneShot(clip, sound.Volume, group, sound.Pitch);
        ++s_soundsPlayed;
    }
    if (pulse != Pulse::None && GameSettings::Haptics())
        Engine::Haptics::Pulse(pulse == Pulse::Strong ? 1.0f : 0.35f, pulse == Pulse::Strong ? 80 : 25);
}

void AudioManager::PlaySound(const SoundSetting& sound) { PlayOn(AudioMixer::kEffects, sound, Pulse::None); }
void AudioManager::PlayNotVolumedSound(const SoundSetting& sound) { PlayOn(AudioMixer::kEffectsFull, sound, Pulse::None); }

// Starts the location's track as a loop, making its clip now if the bank does not hold it yet.
// Music does not add to the count of sounds played.
void AudioManager::ChangeLevelMusic(int32_t locationIndex) {
    if (_audioConfig.LocationMusic.empty()) {
        Engine::Log::Warning("[AudioManager] No location music is configured; the location plays silent");
        return;
    }
    if (locationIndex < 0) {
        Engine::Log::Warning("[AudioManager] Music asked for location index {}; the first track plays", locationIndex);
        locationIndex = 0;
    }
    // The result is dereferenced without a test, so the checks above must come first: the list is
    // not empty and the index is not negative.
    const SoundSetting& music = *_audioConfig.MusicForLocation(locationIndex);
    if (!_musicSource) return;
    _musicSource->Clip = _bank.Get(music.Clip);
    _musicSource->Volume = music.Volume;
    _musicSource->Loop = true;
    _musicSource->Play();
}

// Returns a pointer into the config's own list, which is valid until Construct replaces the
// config, or null for an empty list. The list's size is passed as the upper bound, so the index
// relies on Range leaving that bound out.
const SoundSetting* AudioManager::RandomOf(const std::vector<SoundSetting>& sounds, std::string_view what) {
    if (sounds.empty()) {
        Engine::Log::Warning("[AudioManager] No {} sounds are configured; nothing plays", what);
        return nullptr;
    }
    return &sounds[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(sounds.size())))];
}

// Uses the group that SetSFXVolume does not touch, so the sound keeps its level while the other
// effects are lowered. The closing sound below goes through the lowered group.
void AudioManager::PlayOpenWindowSound() { PlayOn(AudioMixer::kEffectsFull, _audioConfig.OpenWindowSound, Pulse::Short); }
void AudioManager::PlayCloseWindowSound() { PlayOn(AudioMixer::kEffects, _audioConfig.CloseWindowSound, Pulse::Short); }
void AudioManager::PlaySuccessUpgradeSound() { PlayOn(AudioMixer::kEffects, _audioConfig.SuccessUpgradeSound, Pulse::Short); }
void AudioManager::PlayFailUpgradeSound() { PlayOn(AudioMixer::kEffects, _audioConfig.FailUpgradeSound, Pulse::Short); }
void AudioManager::PlayEnterPassengerSound() { PlayOn(AudioMixer::kEffects, _audioConfig.EnterPassangerSound, Pulse::Short); }
void AudioManager::PlayUpgradePlatformSound() { PlayOn(AudioMixer::kEffects, _audioConfig.UpgradePlatformSound, Pulse::Short); }
void AudioManager::PlayLuckyBonusSound() { PlayOn(AudioMixer::kEffects, _audioConfig.LuckyBonusSound, Pulse::Short); }
void AudioManager::PlayAddingTrainSound() { PlayOn(AudioMixer::kEffects, _audioConfig.AddingTrainSound, Pulse::Short); }
// The one event here with the strong pulse; the others use the short one or none.
void AudioManager::PlayCarHitSound() { PlayOn(AudioMixer::kEffects, _audioConfig.CarHitSound, Pulse::Strong); }
void AudioManager::PlayBuyStationSound() { PlayOn(AudioMixer::kEffects, _audioConfig.BuyStationSound, Pulse::None); }
void AudioManager::PlayBuildingCompleteSound() { PlayOn(AudioMixer::kEffects, _audioConfig.BuildingCompleteSound, Pulse::None); }
void AudioManager::PlayDirectionButtonSound() { PlayOn(AudioMixer::kEffects, _audioConfig.DirectionButtonSound, Pulse::None); }
void AudioManager::PlayAddingMoneySound() { PlayOn(AudioMixer::kEffects, _audioConfig.AddingMoneySound, Pulse::None); }
void AudioManager::PlayReverseToggleSound() { PlayOn(AudioMixer::kEffects, _audioConfig.ReverseToggle, Pulse::None); }
void AudioManager::PlayButtonClickSound() { PlayOn(AudioMixer::kEffects, _audioConfig.ButtonClick, Pulse::None); }
void AudioManager::PlayGemsSound() { PlayOn(AudioMixer::kEffects, _audioConfig.Gems, Pulse::None); }
void AudioManager::PlayTimWarpSound() { PlayOn(AudioMixer::kEffects, _audioConfig.TimeWarp, Pulse::None); }
// Draws a variant anew on each call; with an empty list RandomOf logs a warning and nothing plays.
void AudioManager::PlayTrainHornSound() {
    if (const auto* sound = RandomOf(_audioConfig.TrainHornSound, "train horn")) PlayOn(AudioMixer::kEffects, *sound, Pulse::None);
}
void AudioManager::PlayTrainStopSound() {
    if (const auto* sound = RandomOf(_audioConfig.TrainStopSound, "train stop")) PlayOn(AudioMixer::kEffects, *sound, Pulse::None);
}
// This sound and the three after it also use the full-volume group, so lowering the effects does
// not make them quieter.
void AudioManager::PlayOpenLevelSound() { PlayOn(AudioMixer::kEffectsFull, _audioConfig.OpenLevelSound, Pulse::None); }
void AudioManager::PlayMissionCompleteSound() { PlayOn(AudioMixer::kEffectsFull, _audioConfig.MissionCompleteSound, Pulse::None); }
void AudioManager::PlayMissionFailSound() { PlayOn(AudioMixer::kEffectsFull, _audioConfig.MissionFailSound, Pulse::None); }
void AudioManager::PlayStationLevelUpSound() { PlayOn(AudioMixer::kEffectsFull, _audioConfig.StationLevelUpSound, Pulse::None); }

// Calls made while the sound is still playing are dropped, so it keeps the pitch of the percent it
// started with. The pitch rises by up to 18 semitones: 0 percent gives 1, 50 percent is 9
// semitones or about 1.68, and 100 percent about 2.83.
void AudioManager::PlayFuelStationSound(int32_t percent) {
    if (!_fuelAudioSource || _fuelAudioSource->IsPlaying()) return;
    const auto& sound = _audioConfig.FuelStationSound;
    _fuelAudioSource->Clip = _bank.Get(sound.Clip);
    if (!_fuelAudioSource->Clip) return;
    _fuelAudioSource->Volume = sound.Volume;
    _fuelAudioSource->Pitch = std::pow(kSemitone, static_cast<float>(percent) * 18.0f / 100.0f);
    _fuelAudioSource->Play();
    ++s_soundsPlayed;
}

// Progress from 0 to 1 raises the pitch by an octave: 0.5 is 6 semitones, about 1.41. The source
// only holds the pitch; the sound is a one-shot, so quick calls can overlap. The configured pitch
// is not used.
void AudioManager::PlayCharacterAddingSound(float progress) {
    if (!_addingCharacterSource) return;
    const auto& sound = _audioConfig.CharacterAddingSound;
    _addingCharacterSource->Pitch = std::pow(kSemitone, progress * 12.0f);
    if (auto clip = _bank.Get(sound.Clip)) {
        Engine::AudioSource::PlayOneShot(clip, sound.Volume, AudioMixer::kEffects, _addingCharacterSource->Pitch);
        ++s_soundsPlayed;
    }
}

// Raises the pitch by half a semitone for each further sound within 5 seconds of the one that
// opened the run. Later sounds do not move that start time: calls at 0, 2, 4 and 6 s get steps 0,
// 1, 2 and then 0 again. The initial time of -1000 makes the first call open a run.
void AudioManager::PlayAddResourceSound() {
    const auto now = static_cast<float>(Engine::Time::TimeSinceStart());
    if (now - _lastResourceSoundTime > 5.0f) {
        _resourceSoundN = 0;
        _lastResourceSoundTime = now;
    } else {
        ++_resourceSoundN;
    }
    if (!_fuelAudioSource) return;
    // 24 steps make an octave, so step 1 is about 1.029 and step 12 about 1.41. The fuel source
    // merely holds the value here; PlayFuelStationSound sets its own pitch before it plays.
    _fuelAudioSource->Pitch = std::pow(2.0f, static_cast<float>(_resourceSoundN) / 24.0f);
    const auto& sound = _audioConfig.AddResourceSound;
    if (auto clip = _bank.Get(sound.Clip)) {
        Engine::AudioSource::PlayOneShot(clip, sound.Volume, AudioMixer::kEffects, _fuelAudioSource->Pitch);
        ++s_soundsPlayed;
    }
}

// Starts the same looping clip on all the sources at one position, each a further delay behind the
// last, so the strokes overlap into continuous ringing. It goes on until StopPlayBarrierSound and
// counts as one sound.
void AudioManager::PlayBarrierSound(const glm::vec3& position) {
    const auto& sound = _audioConfig.BarierSound;
    auto clip = _bank.Get(sound.Clip);
    if (!clip) return;
    for (int i = 0; i < BarrierSourceCount; ++i) {
        auto* source = _barrierSources[static_cast<size_t>(i)];
        if (!source) continue;
        source->transform().SetPosition(position);
        source->Loop = true;
        source->Clip = clip;
        source->Volume = sound.Volume;
        source->Pitch = sound.Pitch;
        source->PlayDelayed(static_cast<float>(i) * _barrierSoundDelay);
    }
    ++s_soundsPlayed;
}

// Empty slots are skipped, so this may be called before the sources are made. PlayBarrierSound
// turns looping back on for the next ringing.
void AudioManager::StopPlayBarrierSound() {
    // Our mixer cannot end a loop after its current pass, so the bell stops where it is.
    for (auto* source : _barrierSources)
        if (source) {
            source->Loop = false;
            source->Stop();
        }
}

}  // namespace Game::Runtime::Gameplay::Audio
