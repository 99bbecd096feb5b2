#pragma once
// The framework's window and reward sounds are the sound manager's. It asks for the manager at
// every call, as the manager comes and goes with the gameplay scene while this lives app-wide.
#include "ui/windows/IUiSounds.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::Boot {

class UiSoundsAdapter final : public UI::IUiSounds {
public:
    using AudioManager = Gameplay::Audio::AudioManager;

    void PlayOpenWindowSound() override {
        if (auto* audio = AudioManager::Instance) audio->PlayOpenWindowSound();
    }
    void PlayCloseWindowSound() override {
        if (auto* audio = AudioManager::Instance) audio->PlayCloseWindowSound();
    }
    void PlayAddResourceSound() override {
        if (auto* audio = AudioManager::Instance) audio->PlayAddResourceSound();
    }
    void PlayAddingMoneySound() override {
        if (auto* audio = AudioManager::Instance) audio->PlayAddingMoneySound();
    }
    void SetEffectsLevel(EffectsLevel level) override {
        if (auto* audio = AudioManager::Instance)
            audio->SetSFXVolume(level == EffectsLevel::Lower ? AudioManager::Volume::Lower : AudioManager::Volume::Normal);
    }
};

}  // namespace Game::Runtime::Boot
