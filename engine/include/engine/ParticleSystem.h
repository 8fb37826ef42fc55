#pragma once
// ParticleSystem: the state of a particle effect as game code drives it. The headless engine
// draws nothing; it keeps whether the effect plays and for how long.
//
// - Play() starts the effect from the beginning (again, when it already plays); on an object
//   that is not active in the hierarchy it does nothing, as no effect plays there.
// - isPlaying() is true from Play() until Stop(), while the object stays active in the
//   hierarchy, and, for an effect that does not loop, until its main duration has passed in
//   scaled game time.
// - The main module is authored ("main": {"duration", "loop", "startColor"}) and copied with the
//   object; the playing state is not (a copy starts stopped). `startColor` is the constant
//   colour new particles take.
#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class FieldVisitor;

class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5;  // seconds of one cycle
        bool loop = false;
        glm::vec4 startColor{1.0f, 1.0f, 1.0f, 1.0f};
        void Fields(FieldVisitor& v);
    };

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }

    void Play();
    void Stop();
    bool isPlaying() const;

    void Fields(FieldVisitor& v) override;

private:
    MainModule _main;
    double _startTime = 0;
    bool _playing = false;
};

}  // namespace engine
