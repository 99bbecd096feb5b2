/*
 * Turns WAV and OGG files, or generator functions, into mono float samples, and those into 16-bit
 * stereo chunks for SDL_mixer. Load decodes at once through LoadWav or LoadOgg, which both finish
 * in ToMono; Synthesize only stores a generator, and the first Samples call runs it. Chunk
 * resamples for the wanted pitch, converts, and caches the result per pitch for the device now
 * open. Code that reads _samples directly must call Samples first, as Resampled and Chunk do.
 * Chunks point into memory owned by the clip, so a returned pointer must not be used after the
 * clip is gone.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr float kPi = 3.14159265358979f;

// Mono at the clip rate from interleaved samples of any rate.
std::vector<float> ToMono(const std::vector<float>& interleaved, int channels, int rate) {
    const size_t frames = interleaved.size() / static_cast<size_t>(std::max(channels, 1));
    std::vector<float> mono(frames);
    for (size_t f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += interleaved[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        mono[f] = sum / static_cast<float>(channels);
    }
    // An empty result must leave here too, because the interpolation below indexes mono.size() -
    // 1.
    if (rate == AudioClip::kSampleRate || mono.empty()) return mono;
    // Source frames per output sample: a 22050 Hz file gives 0.5, so 100 frames become 200. Output
    // 3 then reads position 1.5, halfway between frames 1 and 2.
    const double step = static_cast<double>(rate) / AudioClip::kSampleRate;
    const auto outCount = static_cast<size_t>(static_cast<double>(mono.size()) / step);
    std::vector<float> out(outCount);
    for (size_t i = 0; i < outCount; ++i) {
        const double pos = static_cast<double>(i) * step;
        const auto k = static_cast<size_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(k));
        // Both indices stop at the last frame, so the tail repeats it instead of reading past the
        // end.
        const float a = mono[std::min(k, mono.size() - 1)], b = mono[std::min(k + 1, mono.size() - 1)];
        out[i] = a + (b - a) * t;
    }
    return out;
}

std::vector<float> LoadWav(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return {};
    SDL_AudioCVT cvt;
    std::vector<float> samples;
    // Channels and rate are the same on both sides, so SDL changes only the sample format; mixing
    // down and resampling are left to ToMono. A result of 0 means the file is already in float
    // format, which still counts as success.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq) >= 0) {
        // SDL converts in place, so the buffer needs room for the largest stage: 1000 bytes of
        // 16-bit audio grow to 2000 bytes of floats.
        std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::copy_n(buffer, length, work.begin());
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            const auto* f = reinterpret_cast<const float*>(work.data());
            samples.assign(f, f + cvt.len_cvt / static_cast<int>(sizeof(float)));
        }
    }
    SDL_FreeWAV(buffer);
    // A failed conversion arrives here with no samples and comes out empty, which Load reports as
    // unreadable.
    return ToMono(samples, spec.channels, spec.freq);
}

std::vector<float> LoadOgg(const std::string& path) {
    int channels = 0, rate = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &output);
    if (frames <= 0 || !output || channels <= 0) {
        // The decoder allocates with malloc, hence free on both paths; free accepts null when
        // nothing was allocated.
        free(output);
        return {};
    }
    std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(output[i]) / 32768.0f;
    free(output);
    return ToMono(samples, channels, rate);
}

// Linear rise from 0 to 1 over `attack`, then linear fall to 0 at `length`. With 0.005 and 0.12, t
// = 0.0625 gives 1 - 0.0575 / 0.115 = 0.5. The 1e-4 floor avoids dividing by zero when the length
// is no longer than the attack.
float Envelope(float t, float attack, float length) {
    if (t < attack) return t / attack;
    return std::max(0.0f, 1.0f - (t - attack) / std::max(length - attack, 1e-4f));
}
}  // namespace

// Members initialise in declaration order, and _count is declared before _samples, so the size is
// read before the vector is moved away. Swapping those two fields would break this.
AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)), _count(samples.size()), _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, size_t count, std::function<float(float)> generator)
    : _name(std::move(name)), _count(count), _generator(std::move(generator)) {}

const std::vector<float>& AudioClip::Samples() const {
    // A stored generator means the samples are not rendered yet. Rendering happens inside a const
    // method, which is why both fields are mutable.
    if (_generator) {
        _samples.resize(_count);
        for (size_t i = 0; i < _count; ++i) {
            const float v = _generator(static_cast<float>(i) / kSampleRate);
            // NaN would pass through clamp unchanged, so non-finite values are turned into silence
            // first.
            _samples[i] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        }
        // Dropping the generator marks the clip as rendered and releases whatever it captured.
        _generator = nullptr;
    }
    return _samples;
}

// Mix_FreeChunk stops any channel still playing the chunk before freeing it. The sample bytes are
// members, so they go only after this body has run.
AudioClip::~AudioClip() {
    for (auto& c : _chunks) {
        if (_device == AudioMixer::DeviceId()) Mix_FreeChunk(c.chunk);
        else SDL_free(c.chunk);  // its device is gone: only the header is ours
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    // Names come from designer data: keep them inside the sounds folder.
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/' || name.find('\\') != std::string::npos) {
        Log::Error("[AudioClip] Refused sound name '{}'", name);
        return nullptr;
    }
    // WAV is tried before OGG. A WAV that exists but cannot be decoded ends the search with null;
    // an OGG of the same name is not tried.
    for (const char* ext : {".wav", ".ogg"}) {
        const std::string relative = "sounds/" + name + ext;
        if (!Resources::Exists(relative)) continue;
        const std::string path = Resources::AssetPath(relative);
        auto samples = std::string(ext) == ".wav" ? LoadWav(path) : LoadOgg(path);
        if (samples.empty()) {
            Log::Error("[AudioClip] Load failed: {} is not a readable sound", relative);
            return nullptr;
        }
        return std::make_shared<AudioClip>(name, std::move(samples));
    }
    Log::Error("[AudioClip] Load failed: no sounds/{}.wav or .ogg", name);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, float seconds, const std::function<float(float)>& generator) {
    // Half a second gives 22050 samples; a negative length gives an empty clip.
    const auto count = static_cast<size_t>(std::max(seconds, 0.0f) * kSampleRate);
    // The generator constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), count, generator));
}

std::shared_ptr<AudioClip> AudioClip::Beep(std::string name, float frequency, float seconds) {
    return Synthesize(std::move(name), seconds, [=](float t) {
        return 0.5f * std::sin(2.0f * kPi * frequency * t) * Envelope(t, 0.005f, seconds);
    });
}

std::shared_ptr<AudioClip> AudioClip::Click(std::string name) {
    // The factor 2400 - 30000 * t falls from 2400 to 1500 over the 0.03 seconds, while the decay
    // brings the level down to about 0.5% by the end, so the cut-off is not heard as a second
    // click.
    return Synthesize(std::move(name), 0.03f, [](float t) {
        // A short falling tone reads as a click; no noise, so it sounds the same every time.
        return 0.6f * std::sin(2.0f * kPi * (2400.0f - 30000.0f * t) * t) * std::exp(-t * 180.0f);
    });
}

std::shared_ptr<AudioClip> AudioClip::Horn(std::string name, float seconds) {
    return Synthesize(std::move(name), seconds, [=](float t) {
        // Two reedy tones a minor third apart, like a train's two-chime horn.
        auto reed = [t](float f) {
            // The phase runs from 0 to 1 in each cycle and is shaped into a triangle wave: -1 at
            // phase 0, +1 at 0.5, back to -1 at 1.
            const float phase = std::fmod(f * t, 1.0f);
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        };
        return 0.3f * (reed(311.0f) + reed(370.0f)) * Envelope(t, 0.04f, seconds);
    });
}

std::shared_ptr<AudioClip> AudioClip::Chime(std::string name) {
    return Synthesize(std::move(name), 0.9f, [](float t) {
        const float notes[] = {1046.5f, 1318.5f, 1568.0f};
        float v = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Notes enter at 0, 0.12 and 0.24 seconds and ring over each other. Three full-level
            // notes times 0.3 stay below 1, so nothing is clipped.
            const float start = 0.12f * static_cast<float>(i);
            if (t >= start) v += std::sin(2.0f * kPi * notes[i] * (t - start)) * std::exp(-(t - start) * 5.0f);
        }
        return 0.3f * v;
    });
}

std::vector<float> AudioClip::Resampled(float pitch) const {
    // Written as a negation so that NaN also lands on the minimum.
    if (!(pitch > 0.01f)) pitch = 0.01f;
    // This call also renders a synthesised clip; the lines below depend on it because they use
    // _samples directly.
    if (Samples().empty()) return {};
    const auto count = static_cast<size_t>(static_cast<double>(_samples.size()) / pitch);
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        // At pitch 2 every second sample is read and the clip is half as long; at 1.5, output 1
        // lies halfway between samples 1 and 2.
        const double pos = static_cast<double>(i) * pitch;
        const auto k = static_cast<size_t>(pos);
        const float t = static_cast<float>(pos - static_cast<double>(k));
        const float a = _samples[std::min(k, _samples.size() - 1)];
        const float b = _samples[std::min(k + 1, _samples.size() - 1)];
        out[i] = a + (b - a) * t;
    }
    return out;
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
    // The device check comes first so that a generator is not run when nothing can be played.
    if (!AudioMixer::IsOpen() || Samples().empty()) return nullptr;
    // Chunks made for an earlier device are thrown away. SDL_free releases just the header, as the
    // audio itself lives in each entry's bytes.
    if (_device != AudioMixer::DeviceId()) {
        for (auto& c : _chunks) SDL_free(c.chunk);
        _chunks.clear();
        _device = AudioMixer::DeviceId();
    }
    // Pitch is cached in hundredths: 1.234 becomes key 123 and is rendered at 1.23, so nearly
    // equal pitches share a chunk. Keys run from 1 to 10000.
    const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.01f, 100.0f) * 100.0f));
    for (auto& c : _chunks)
        if (c.pitchKey == key) return c.chunk;
    // The device was opened in exactly this format: 16-bit stereo at the clip rate.
    const std::vector<float> mono = key == 100 ? _samples : Resampled(static_cast<float>(key) / 100.0f);
    // Four bytes per mono sample: two channels of two bytes each.
    Cached cached{key, nullptr, std::vector<uint8_t>(mono.size() * 4)};
    auto* out = reinterpret_cast<int16_t*>(cached.bytes.data());
    for (size_t i = 0; i < mono.size(); ++i) {
        const auto s = static_cast<int16_t>(std::lround(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f));
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
    // SDL_mixer does not copy these bytes; the chunk points straight at them. Moving the entry, or
    // growing _chunks, keeps the vector's heap buffer in place, so the pointer stays valid.
    // Copying an entry or resizing its bytes would break it.
    cached.chunk = Mix_QuickLoad_RAW(cached.bytes.data(), static_cast<Uint32>(cached.bytes.size()));
    if (!cached.chunk) return nullptr;
    _chunks.push_back(std::move(cached));
    return _chunks.back().chunk;
}

}  // namespace Engine
