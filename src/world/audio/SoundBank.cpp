/*
 * Supplies clips by name: first from its cache, then from a sound file, and last from code that
 * computes the samples. The computed sounds are functions of time built from decaying tones and
 * repeatable noise, and a table maps effect names to them. Names starting with music_ get a tune
 * derived from the name itself. A finished clip is kept and shared by later requests.
 */
#include "world/audio/SoundBank.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <cmath>
#include <functional>
#include <vector>

namespace Game::Runtime::Gameplay::Audio {
namespace {

constexpr float kTau = 6.2831853f;

// Equal temperament around A4: 0 gives 440 Hz, 12 gives 880 Hz and -9 about 261.6 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A soft bell-like tone: a sine with one overtone and a quick attack, decaying.
float Tone(float t, float frequency, float decay) {
    // Silence before the start lets callers add up notes that begin later simply by shifting t.
    if (t < 0.0f) return 0.0f;
    // The 6 ms ramp avoids the click of a tone that starts at full strength.
    const float attack = std::min(1.0f, t / 0.006f);
    const float env = attack * std::exp(-t * decay);
    // The two weights add up to 1, so a tone stays within -1 and 1.
    return env * (std::sin(kTau * frequency * t) * 0.8f + std::sin(kTau * frequency * 2.0f * t) * 0.2f);
}

// Deterministic noise for hisses and thumps.
float Noise(float t) {
    // Time becomes a sample number at 44100 per second, which is then scrambled, so the same
    // moment gives the same value. The unsigned arithmetic is meant to wrap; t must not be
    // negative.
    const auto n = static_cast<uint32_t>(t * 44100.0f) * 747796405u + 2891336453u;
    const uint32_t x = ((n >> ((n >> 28u) + 4u)) ^ n) * 277803737u;
    // Maps the 32-bit result onto the range from -1 to 1.
    return static_cast<float>((x >> 22u) ^ x) / 4294967295.0f * 2.0f - 1.0f;
}

// Notes start step seconds apart, and a higher decay makes them die away faster. The table below
// fills the fields by position, so their order matters.
struct Arpeggio {
    std::vector<int> notes;  // semitones from A4
    float step;
    float decay;
    float gain = 0.5f;
};

// The extra 0.35 s lets the last note ring out: two notes 0.06 s apart give 0.47 s. The recipe is
// captured by copy, so the sample function does not depend on the caller's temporary.
std::shared_ptr<Engine::AudioClip> MakeArpeggio(const std::string& name, const Arpeggio& a) {
    const float length = a.step * static_cast<float>(a.notes.size()) + 0.35f;
    return Engine::AudioClip::Synthesize(name, length, [a](float t) {
        float v = 0.0f;
        for (size_t i = 0; i < a.notes.size(); ++i) v += Tone(t - a.step * static_cast<float>(i), Note(a.notes[i]), a.decay);
        return v * a.gain;
    });
}

// An eight-second loop for a location: a plucked bass and a little melody over four chords.
// The location's name picks the key and the tempo, so every location sounds a little different.
std::shared_ptr<Engine::AudioClip> MakeMusic(const std::string& name) {
    // The hash depends on nothing but the name, so a location keeps its tune from run to run.
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    const int key = static_cast<int>(hash % 7u) - 12;            // semitones from A4, an octave down
    const float beat = 0.5f - static_cast<float>(hash % 3u) * 0.05f;  // seconds per beat
    const bool minor = (hash >> 8) % 3u == 0;
    // Chord roots in semitones above the key, each held for four beats. The minor set is 0, 8, 3,
    // 10 and the major set 0, 5, 7, 9.
    const std::vector<int> roots{0, minor ? 8 : 5, minor ? 3 : 7, minor ? 10 : 9};
    const std::vector<int> scale = minor ? std::vector<int>{0, 2, 3, 5, 7, 8, 10} : std::vector<int>{0, 2, 4, 5, 7, 9, 11};
    const int beats = 16;
    // Sixteen beats last 8, 7.2 or 6.4 s, depending on the tempo picked above.
    const float length = beat * beats;
    std::vector<int> melody;
    uint32_t r = hash;
    for (int i = 0; i < beats * 2; ++i) {
        r = r * 1664525u + 1013904223u;
        // Two melody notes per beat, with -100 marking a rest, about one in five. The choices use
        // the high bits because the low bits of such a generator repeat after few steps. Adding 12
        // lifts the melody an octave above the key.
        melody.push_back((r >> 24) % 5u == 0 ? -100 : scale[(r >> 16) % scale.size()] + 12);
    }
    return Engine::AudioClip::Synthesize(name, length, [=](float t) {
        // With a beat of 0.5 s, t = 5.25 falls in beat 10, so the third root sounds and the beat
        // is 0.25 s old.
        const int b = static_cast<int>(t / beat);
        const int chord = roots[static_cast<size_t>((b / 4) % 4)];
        const float inBeat = t - static_cast<float>(b) * beat;
        // The bass plays an octave below the chord's root, with a quieter third and fifth above
        // it. All the weights, melody included, add up to 0.91 before the final 0.7, so the mix
        // cannot clip.
        float v = Tone(inBeat, Note(key + chord - 12), 5.0f) * 0.45f;
        v += Tone(inBeat, Note(key + chord + (minor ? 3 : 4)), 7.0f) * 0.12f;
        v += Tone(inBeat, Note(key + chord + 7), 7.0f) * 0.12f;
        const int half = static_cast<int>(t / (beat * 0.5f));
        // The remainder keeps the index inside the list even if t reaches the loop's full length.
        const int m = melody[static_cast<size_t>(half % static_cast<int>(melody.size()))];
        if (m > -100) v += Tone(t - static_cast<float>(half) * beat * 0.5f, Note(key + m), 9.0f) * 0.22f;
        return v * 0.7f;
    });
}

using Maker = std::function<std::shared_ptr<Engine::AudioClip>(const std::string&)>;

// The table is built on the first call and then shared. A name listed here can be played without a
// sound file.
const std::map<std::string, Maker>& Makers() {
    static const std::map<std::string, Maker> makers{
        {"window_open", [](const std::string& n) { return MakeArpeggio(n, {{3, 10}, 0.06f, 18.0f}); }},
        {"window_close", [](const std::string& n) { return MakeArpeggio(n, {{10, 3}, 0.05f, 22.0f, 0.4f}); }},
        {"success", [](const std::string& n) { return MakeArpeggio(n, {{3, 7, 10, 15}, 0.07f, 9.0f}); }},
        {"fail", [](const std::string& n) { return MakeArpeggio(n, {{-2, -6}, 0.12f, 8.0f}); }},
        {"passenger_enter", [](const std::string& n) { return MakeArpeggio(n, {{12}, 0.0f, 30.0f, 0.3f}); }},
        {"station_buy", [](const std::string& n) { return MakeArpeggio(n, {{3, 7, 10, 15, 19}, 0.06f, 8.0f}); }},
        {"building_complete", [](const std::string& n) { return MakeArpeggio(n, {{-2, 3, 7, 10}, 0.1f, 6.0f}); }},
        {"direction_button", [](const std::string& n) { return Engine::AudioClip::Click(n); }},
        {"button_click", [](const std::string& n) { return Engine::AudioClip::Click(n); }},
        {"reverse_toggle", [](const std::string& n) { return Engine::AudioClip::Click(n); }},
        {"fuel_station", [](const std::string& n) { return MakeArpeggio(n, {{-5, -3, -1}, 0.08f, 12.0f}); }},
        {"car_hit", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.35f, [](float t) {
                 // The decay leaves about 1.5 percent of the level at 0.35 s, so the cut at the
                 // end is hardly heard.
                 return (Noise(t) * 0.6f + std::sin(kTau * 70.0f * t)) * std::exp(-t * 12.0f) * 0.7f;
             });
         }},
        {"horn_1", [](const std::string& n) { return Engine::AudioClip::Horn(n, 0.8f); }},
        {"horn_2", [](const std::string& n) { return Engine::AudioClip::Horn(n, 0.6f); }},
        {"horn_3", [](const std::string& n) { return Engine::AudioClip::Horn(n, 1.0f); }},
        {"barrier_bell", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.6f, [](float t) { return Tone(t, 1320.0f, 6.0f) * 0.4f; });
         }},
        // One puff of the running engine: a soft noise burst over a low thump.
        {"train_chuff", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.18f, [](float t) {
                 return (Noise(t) * 0.5f + std::sin(kTau * 55.0f * t) * 0.5f) * std::exp(-t * 22.0f) * 0.35f;
             });
         }},
        {"train_stop_1", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.7f, [](float t) { return Noise(t) * std::exp(-t * 4.0f) * 0.25f; });
         }},
        {"train_stop_2", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.9f, [](float t) { return Noise(t) * std::exp(-t * 3.0f) * 0.2f; });
         }},
        {"character_add", [](const std::string& n) { return MakeArpeggio(n, {{5}, 0.0f, 25.0f, 0.35f}); }},
        {"lucky_bonus", [](const std::string& n) { return MakeArpeggio(n, {{7, 12, 16, 19, 24}, 0.05f, 10.0f}); }},
        {"coins_add", [](const std::string& n) { return MakeArpeggio(n, {{19, 24}, 0.05f, 16.0f, 0.35f}); }},
        {"resource_add", [](const std::string& n) { return MakeArpeggio(n, {{10}, 0.0f, 20.0f, 0.35f}); }},
        {"wagon_add", [](const std::string& n) { return MakeArpeggio(n, {{-9, -2}, 0.08f, 14.0f}); }},
        {"line_open", [](const std::string& n) { return MakeArpeggio(n, {{-2, 2, 5, 10, 14}, 0.09f, 6.0f}); }},
        {"mission_complete", [](const std::string& n) { return MakeArpeggio(n, {{3, 7, 10, 15, 22}, 0.08f, 5.0f}); }},
        {"mission_fail", [](const std::string& n) { return MakeArpeggio(n, {{3, -1, -6}, 0.14f, 6.0f}); }},
        {"platform_upgrade", [](const std::string& n) { return MakeArpeggio(n, {{5, 9, 12}, 0.07f, 9.0f}); }},
        {"station_level_up", [](const std::string& n) { return MakeArpeggio(n, {{0, 4, 7, 12}, 0.08f, 7.0f}); }},
        {"gems_add", [](const std::string& n) { return MakeArpeggio(n, {{24, 28, 31}, 0.04f, 14.0f, 0.35f}); }},
        {"time_warp", [](const std::string& n) {
             return Engine::AudioClip::Synthesize(n, 0.8f, [](float t) {
                 // Because f is multiplied by t again, the pitch heard climbs twice as fast as f:
                 // from 200 Hz at the start to 2120 Hz at 0.8 s.
                 const float f = 200.0f + 1200.0f * t;
                 // The second sine is half a wave over the clip: it fades in from zero, peaks at
                 // 0.4 s and fades back to zero.
                 return std::sin(kTau * f * t) * std::sin(3.14159f * t / 0.8f) * 0.35f;
             });
         }},
    };
    return makers;
}

}  // namespace

// Has to accept the same names as Synthesize, since Prepare relies on it. The rfind call from
// position 0 is a prefix test.
bool SoundBank::CanSynthesize(const std::string& name) {
    return Makers().count(name) > 0 || name.rfind("music_", 0) == 0;
}

std::shared_ptr<Engine::AudioClip> SoundBank::Synthesize(const std::string& name) {
    if (auto it = Makers().find(name); it != Makers().end()) return it->second(name);
    if (name.rfind("music_", 0) == 0) return MakeMusic(name);
    return nullptr;
}

// Makes a clip ahead of its first use. Names with neither a recipe nor a file are passed over, so
// the warning about them comes when they are played, not during loading.
void SoundBank::Prepare(const std::string& name) {
    if (name.empty() || _clips.count(name)) return;
    if (CanSynthesize(name) || Engine::Resources::Exists("sounds/" + name + ".wav") ||
        Engine::Resources::Exists("sounds/" + name + ".ogg"))
        Get(name);
}

// A file wins over a recipe of the same name, and the recipe steps in if loading yields nothing.
// Failures are not cached, so a missing name is looked up again on each call, but the warning is
// logged once per name.
std::shared_ptr<Engine::AudioClip> SoundBank::Get(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    std::shared_ptr<Engine::AudioClip> clip;
    if (!name.empty() && (Engine::Resources::Exists("sounds/" + name + ".wav") ||
                          Engine::Resources::Exists("sounds/" + name + ".ogg")))
        clip = Engine::AudioClip::Load(name);
    if (!clip) clip = Synthesize(name);
    if (!clip) {
        if (_warned.insert(name).second)
            Engine::Log::Warning("[AudioManager] No sound named '{}': it plays nothing", name);
        return nullptr;
    }
    _clips[name] = clip;
    return clip;
}

}  // namespace Game::Runtime::Gameplay::Audio
