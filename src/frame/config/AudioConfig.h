/*
 * Groups the game's sound settings into one record, each a clip name with its own volume and
 * pitch. Some entries are lists of such settings. The music list has its own lookup, which turns a
 * location index into an entry and hands out a pointer into the list, so nothing is copied.
 */
#pragma once
// The sounds of the game.
#include "frame/config/ConfigRecord.h"

namespace Game::Runtime::Data::Configs {

struct SoundSetting {
    AudioClipRef Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;

    RAILTRIP_FIELDS(SoundSetting, Clip, Volume, Pitch)
};

struct AudioConfig {
    SoundSetting OpenWindowSound;
    SoundSetting CloseWindowSound;
    SoundSetting SuccessUpgradeSound;
    SoundSetting FailUpgradeSound;
    SoundSetting EnterPassangerSound;
    SoundSetting BuyStationSound;
    SoundSetting BuildingCompleteSound;
    SoundSetting DirectionButtonSound;
    SoundSetting FuelStationSound;
    SoundSetting CarHitSound;
    std::vector<SoundSetting> TrainHornSound;
    SoundSetting BarierSound;
    std::vector<SoundSetting> TrainStopSound;
    SoundSetting CharacterAddingSound;
    SoundSetting LuckyBonusSound;
    SoundSetting AddingMoneySound;
    SoundSetting AddResourceSound;
    SoundSetting AddingTrainSound;
    SoundSetting OpenLevelSound;
    std::vector<SoundSetting> LocationMusic;
    float MusicFadeTime = 3.0f;
    SoundSetting MissionCompleteSound;
    SoundSetting MissionFailSound;
    SoundSetting UpgradePlatformSound;
    SoundSetting StationLevelUpSound;
    SoundSetting ReverseToggle;
    SoundSetting ButtonClick;
    SoundSetting Gems;
    SoundSetting TimeWarp;

    // The music of a location index: its entry, or the last one past the list; empty without music.
    const SoundSetting* MusicForLocation(int32_t index) const {
        // Has to come first, because back() on an empty vector is undefined. Callers must be ready
        // for null.
        if (LocationMusic.empty()) return nullptr;
        // Without this clamp the cast below would turn -1 into a huge number and pick the last
        // entry instead of the first.
        if (index < 0) index = 0;
        const size_t i = static_cast<size_t>(index);
        // With three entries, index 1 gives the second and index 7 the third. The pointer stays
        // valid only while LocationMusic keeps its storage.
        return i < LocationMusic.size() ? &LocationMusic[i] : &LocationMusic.back();
    }

    RAILTRIP_FIELDS(AudioConfig, OpenWindowSound, CloseWindowSound, SuccessUpgradeSound, FailUpgradeSound,
                    EnterPassangerSound, BuyStationSound, BuildingCompleteSound, DirectionButtonSound, FuelStationSound,
                    CarHitSound, TrainHornSound, BarierSound, TrainStopSound, CharacterAddingSound, LuckyBonusSound,
                    AddingMoneySound, AddResourceSound, AddingTrainSound, OpenLevelSound, LocationMusic, MusicFadeTime,
                    MissionCompleteSound, MissionFailSound, UpgradePlatformSound, StationLevelUpSound, ReverseToggle,
                    ButtonClick, Gems, TimeWarp)
};

}  // namespace Game::Runtime::Data::Configs
