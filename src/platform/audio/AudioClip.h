#pragma once
// A sound: mono samples at the mixer's rate, loaded by name from assets/sounds/ (WAV or OGG) or
// synthesised from a generator. A synthesised clip renders its samples the first time they are
// read, so a game without a sound device (headless runs) never pays for music it cannot play.
// The mixer makes its own playable copy when it opens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // "horn" -> assets/sounds/horn.wav or .ogg; null with one log line when missing or unreadable.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    // `generator(t)` for t in seconds gives a sample in -1..1 (clamped).
    static std::shared_ptr<AudioClip> Synthesize(std::string name, float seconds, const std::function<float(float)>& generator);
    // Made-up game sounds.
    static std::shared_ptr<AudioClip> Beep(std::string name, float frequency = 880.0f, float seconds = 0.12f);
    static std::shared_ptr<AudioClip> Click(std::string name);
    static std::shared_ptr<AudioClip> Horn(std::string name, float seconds = 0.8f);
    static std::shared_ptr<AudioClip> Chime(std::string name);

    const std::string& Name() const { return _name; }
    float Length() const { return static_cast<float>(_count) / kSampleRate; }
    const std::vector<float>& Samples() const;
    // The clip played `pitch` times faster (linear resampling: higher and shorter).
    std::vector<float> Resampled(float pitch) const;

    // Mixer only: a chunk in the device format for this pitch (made on first use).
    Mix_Chunk* Chunk(float pitch);

private:
    AudioClip(std::string name, size_t count, std::function<float(float)> generator);

    std::string _name;
    size_t _count = 0;
    mutable std::vector<float> _samples;
    mutable std::function<float(float)> _generator;  // until the samples are rendered
    struct Cached {
        int pitchKey;
        Mix_Chunk* chunk;
        std::vector<uint8_t> bytes;
    };
    std::vector<Cached> _chunks;
    uint64_t _device = 0;  // which opened device the chunks belong to
};

}  // namespace Engine
