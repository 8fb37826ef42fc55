/*
 * Keeps the play state and clock of a particle effect: Play stamps a start time, Stop clears the
 * flag, and isPlaying derives its answer from both.
 */
#include "engine/ParticleSystem.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

void ParticleSystem::MainModule::Fields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("loop", loop);
    v.Field("startColor", startColor);
}

void ParticleSystem::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("main", _main);
}

void ParticleSystem::Play() {
    if (!gameObject().activeInHierarchy()) return;
    _playing = true;
    _startTime = Time::time();
}

void ParticleSystem::Stop() { _playing = false; }

bool ParticleSystem::isPlaying() const {
    if (!_playing || !gameObject().activeInHierarchy()) return false;
    // Expiry is worked out on demand; _playing stays set after a one-shot effect has run out.
    return _main.loop || Time::time() - _startTime < static_cast<double>(_main.duration);
}

}  // namespace engine
