#pragma once
// The game's clips by configured name: a WAV or OGG under assets/sounds/ when one is stored,
// otherwise the sound the game synthesises for that name (short effects, and one music loop per
// location). A name that is neither gives no clip, with one warning per name.
#include "platform/audio/AudioClip.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game::Runtime::Gameplay::Audio {

class SoundBank {
public:
    // The clip of `name`, made on first use and kept; null for an empty or unknown name.
    std::shared_ptr<Engine::AudioClip> Get(const std::string& name);
    // Makes the clip of `name` now (behind the loading screen) rather than at its first play; a
    // name with neither a file nor a synthesised sound is left for its first play to report.
    void Prepare(const std::string& name);
    // Whether the game can make a sound of that name without a stored file.
    static bool CanSynthesize(const std::string& name);
    size_t WarningsGiven() const { return _warned.size(); }
    bool Has(const std::string& name) const { return _clips.count(name) > 0; }

private:
    static std::shared_ptr<Engine::AudioClip> Synthesize(const std::string& name);

    std::map<std::string, std::shared_ptr<Engine::AudioClip>> _clips;
    std::set<std::string> _warned;
};

}  // namespace Game::Runtime::Gameplay::Audio
