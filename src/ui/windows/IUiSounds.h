#pragma once
// What the framework's windows, slide panels and reward flights ask of the game's sound: the
// window cues, quieter effects while a window is up, and the chime of a reward that lands. The
// game's sound manager answers, bound by the composition; without a binding they stay silent.

namespace Game::Runtime::UI {

class IUiSounds {
public:
    enum class EffectsLevel { Normal, Lower };

    virtual ~IUiSounds() = default;
    virtual void PlayOpenWindowSound() = 0;
    virtual void PlayCloseWindowSound() = 0;
    virtual void PlayAddResourceSound() = 0;
    virtual void PlayAddingMoneySound() = 0;
    virtual void SetEffectsLevel(EffectsLevel level) = 0;
};

}  // namespace Game::Runtime::UI
