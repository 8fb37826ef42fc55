#pragma once
// AudioSource: plays clips on its object. Play() starts `clip` from the beginning (again when
// it plays already); it plays for the clip's length at its pitch, or until Stop(), forever
// when it loops. PlayOneShot plays a clip over whatever plays, without changing `isPlaying`.
// Sounds run on unscaled time. Nothing plays on an object that is not active or while the
// source is disabled; `mute` keeps it playing silently. With `playOnAwake`, enabling the source
// plays its clip.
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class AudioClip;
class FieldVisitor;

class AudioSource final : public Behaviour {
public:
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void Stop();
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    bool isPlaying() const;

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _playing = false;
    double _startTime = 0;
    float _playLength = 0;  // seconds at the pitch it started with
};

}  // namespace engine
