/*
 * Tracks playback by the clock and logs each play to AudioPlayback; no sound is produced here.
 * Play starts the timed state that isPlaying reads, and Stop or disabling ends it.
 */
#include "engine/Audio/AudioSource.h"

#include <cmath>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/FieldVisitor.h"
#include "engine/Time.h"

namespace engine {

void AudioSource::Fields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("volume", volume);
    v.Field("pitch", pitch);
    v.Field("loop", loop);
    v.Field("mute", mute);
    v.Field("playOnAwake", playOnAwake);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { _playing = false; }

void AudioSource::Play() {
    AudioClip* c = clip.Get();
    if (!c || !isActiveAndEnabled()) return;
    _playing = true;
    _startTime = Time::unscaledTime();
    // Pitch changes the duration whatever its sign: a 3 second clip at pitch -2 lasts 1.5 seconds.
    _playLength = pitch != 0 ? c->length() / std::abs(pitch) : 0.0f;
    AudioPlayback::Record({Ref<AudioSource>(this), clip, volume, pitch, false, mute, loop, Time::frameCount(),
                           _startTime});
}

void AudioSource::Stop() { _playing = false; }

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // One-shots leave _playing and _startTime untouched, so isPlaying does not report them.
    AudioPlayback::Record({Ref<AudioSource>(this), Ref<AudioClip>(oneShot), volume * volumeScale, pitch, true, mute,
                           false, Time::frameCount(), Time::unscaledTime()});
}

bool AudioSource::isPlaying() const {
    if (!_playing || !isActiveAndEnabled()) return false;
    if (loop) return true;
    // The flag stays set when a clip runs out; elapsed unscaled time decides.
    return Time::unscaledTime() - _startTime < _playLength;
}

}  // namespace engine
