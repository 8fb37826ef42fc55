#pragma once
// Plays the sounds the game's audio sources start, through SDL's audio. At the Draw phase it
// reads the engine's playback record (never the game's state otherwise) and mixes on the main
// thread: each frame queues enough samples to stay a little ahead of the device. One-shots mix
// over whatever plays; a source's own clip stops when the source stops or plays again; a muted
// source keeps its place silently. Pitch resamples the clip. Without an audio device the game
// runs silent (said once in the log).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
struct AudioPlay;
class AudioSource;
class Engine;
}  // namespace engine

namespace frontend {

class AudioOutput final : public engine::IFrameSystem {
public:
    static constexpr int kRate = 48000;
    static constexpr int kMaxVoices = 32;

    // Loads every clip of the loaded content; attaches to the Draw phase.
    explicit AudioOutput(engine::Engine& engine);
    ~AudioOutput() override;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    void StepFrame(const engine::TimeState& time) override;

    bool open() const { return _device != 0; }
    int voices() const { return _voiceCount; }

private:
    struct Samples {
        std::vector<float> stereo;  // interleaved left, right at kRate
        size_t frames() const { return stereo.size() / 2; }
    };
    struct Voice {
        const Samples* samples = nullptr;
        engine::Ref<engine::AudioSource> source;
        double position = 0;  // in frames of the clip
        float volume = 1, pitch = 1;
        bool oneShot = false, loop = false;
    };

    void Start(const engine::AudioPlay& play);
    void Mix(size_t frames);

    engine::Engine& _engine;
    uint32_t _device = 0;
    std::unordered_map<const engine::AudioClip*, Samples> _clips;
    Voice _voices[kMaxVoices];
    int _voiceCount = 0;
    int64_t _seen = 0;  // plays of the record already started
    std::vector<float> _mix;
};

}  // namespace frontend
