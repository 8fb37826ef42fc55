#pragma once
// AudioPlayback: the running engine's record of every sound an AudioSource started, with the
// volume and pitch it played at. Headless runs play nothing, so this is what tests read; the
// window front end plays what is recorded. The newest plays are kept (the oldest half goes
// when kCapacity is reached), and `total` counts every play of the run.
#include <cstdint>
#include <span>

#include "engine/Object.h"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioPlay {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volume = 1;  // the source's volume, times the one-shot's scale
    float pitch = 1;
    bool oneShot = false;
    bool mute = false;
    bool loop = false;
    int64_t frame = 0;
    double time = 0;  // unscaled time of the play
};

class AudioPlayback {
public:
    static constexpr size_t kCapacity = 1024;

    static std::span<const AudioPlay> Recent();
    static int64_t total();
    static void Clear();
    static void Record(const AudioPlay& play);
};

}  // namespace engine
