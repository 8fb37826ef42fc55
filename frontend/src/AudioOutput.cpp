/*
 * Decodes every clip up front, then turns the engine's playback record into a flat array of voices
 * that is mixed and queued to SDL. Each step runs in a fixed order: new plays become voices,
 * voices whose source has ended are dropped, and Mix tops up the queue. Voices point into the
 * decoded clips, so that map must not lose entries while any voice is alive. Live voices fill the
 * front of the array, and removal moves the last one into the gap.
 */
#include "frontend/AudioOutput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioPlayback.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Content.h"
#include "engine/ContentError.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace frontend {

namespace {

constexpr double kAheadSeconds = 0.06;  // queued ahead of the device: covers a late frame

// The WAV file as interleaved float stereo at kRate.
bool Decode(const std::string& path, std::vector<float>& out) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) return false;
    SDL_AudioStream* stream = SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, AudioOutput::kRate);
    // The flush pushes out the tail the converter holds back; without it the size read below would
    // miss the clip's end.
    bool ok = stream && SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        ok = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float))) >= 0;
    }
    if (stream) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(data);
    return ok;
}

}  // namespace

AudioOutput::AudioOutput(engine::Engine& engine) : _engine(engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        // Passing 0 for allowed changes makes SDL convert to the device's own format, so Mix can
        // rely on float stereo at kRate.
        _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (!_device) {
        engine::Log::Info(std::string("No audio device (") + SDL_GetError() + "): the game runs silent");
    } else {
        // SDL opens devices paused.
        SDL_PauseAudioDevice(_device, 0);
    }
    if (const engine::Content* content = engine.content())
        for (engine::AudioClip* clip : content->AssetsOfType<engine::AudioClip>()) {
            if (clip->file.empty()) continue;
            const std::string path = (content->directory() / "audio" / clip->file).string();
            Samples& samples = _clips[clip];
            if (!Decode(path, samples.stereo)) throw engine::ContentError(path, "", std::string("cannot read the sound (") + SDL_GetError() + ")");
        }
    _mix.reserve(static_cast<size_t>(kRate * kAheadSeconds * 4) * 2);
    _engine.AttachSystem(engine::FramePhase::Draw, this);
}

AudioOutput::~AudioOutput() {
    // Detached first, so no step can queue to a closed device.
    _engine.DetachSystem(this);
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Start(const engine::AudioPlay& play) {
    auto it = _clips.find(play.clip.Get());
    // A pitch above zero keeps the position moving forward, which Mix needs to index the clip and
    // reach its end.
    if (it == _clips.end() || it->second.stereo.empty() || play.pitch <= 0) return;
    engine::AudioSource* source = play.source.Get();
    // A source's own clip restarts: its previous voice ends.
    if (!play.oneShot)
        for (int i = 0; i < _voiceCount; ++i)
            if (!_voices[i].oneShot && _voices[i].source.Get() == source) _voices[i--] = _voices[--_voiceCount];
    if (_voiceCount == kMaxVoices) return;  // a full mix drops the newest sound
    _voices[_voiceCount++] = Voice{&it->second, play.source, 0.0, play.volume, play.pitch, play.oneShot, play.loop};
}

void AudioOutput::StepFrame(const engine::TimeState&) {
    const int64_t total = engine::AudioPlayback::total();
    if (total > _seen) {
        const std::span<const engine::AudioPlay> recent = engine::AudioPlayback::Recent();
        // The record may hold fewer plays than were counted: with total 10, _seen 7 and 2 entries
        // kept, only those 2 start.
        const size_t fresh = static_cast<size_t>(std::min<int64_t>(total - _seen, static_cast<int64_t>(recent.size())));
        for (size_t i = recent.size() - fresh; i < recent.size(); ++i) Start(recent[i]);
    }
    _seen = total;
    // A source that stopped (or was disabled) ends its own clip; one-shots run out by themselves.
    for (int i = 0; i < _voiceCount; ++i) {
        const engine::AudioSource* source = _voices[i].source.Get();
        // Stepping i back checks the voice just moved into this slot. A destroyed source reads as
        // null and ends its clip too.
        if (!_voices[i].oneShot && (!source || !source->isPlaying())) _voices[i--] = _voices[--_voiceCount];
    }
    if (!_device) {
        _voiceCount = 0;
        return;
    }
    const size_t want = static_cast<size_t>(kRate * kAheadSeconds);
    const size_t queued = SDL_GetQueuedAudioSize(_device) / (2 * sizeof(float));
    // With 2880 frames wanted and 1000 queued, 1880 are mixed. The test also keeps the unsigned
    // subtraction from wrapping.
    if (queued < want) Mix(want - queued);
}

void AudioOutput::Mix(size_t frames) {
    _mix.assign(frames * 2, 0.0f);
    for (int v = 0; v < _voiceCount; ++v) {
        Voice& voice = _voices[v];
        const engine::AudioSource* source = voice.source.Get();
        const float gain = source && source->mute ? 0.0f : voice.volume;
        const std::vector<float>& s = voice.samples->stereo;
        const double length = static_cast<double>(voice.samples->frames());
        bool ended = false;
        for (size_t f = 0; f < frames; ++f) {
            // Stops one frame short because interpolation reads the following frame.
            if (voice.position >= length - 1) {
                if (!voice.loop) {
                    ended = true;
                    break;
                }
                // Keeps the overshoot so loops stay in time: with 101 frames, 100.5 becomes 0.5.
                // The lower bound of 1 avoids a zero divisor for a one-frame clip.
                voice.position = std::fmod(voice.position, std::max(length - 1, 1.0));
            }
            // Linear interpolation between the clip's frames: pitch is the step.
            const auto i = static_cast<size_t>(voice.position);
            const float t = static_cast<float>(voice.position - static_cast<double>(i));
            const size_t next = std::min(i + 1, voice.samples->frames() - 1);
            _mix[f * 2] += gain * (s[i * 2] + (s[next * 2] - s[i * 2]) * t);
            _mix[f * 2 + 1] += gain * (s[i * 2 + 1] + (s[next * 2 + 1] - s[i * 2 + 1]) * t);
            voice.position += voice.pitch;
        }
        // Done after the sample loop, since it overwrites what `voice` refers to; stepping v back
        // lets the moved voice mix in this pass.
        if (ended) _voices[v--] = _voices[--_voiceCount];
    }
    for (float& x : _mix) x = std::clamp(x, -1.0f, 1.0f);
    // SDL copies the samples, so _mix can be reused next frame.
    SDL_QueueAudio(_device, _mix.data(), static_cast<Uint32>(_mix.size() * sizeof(float)));
}

}  // namespace frontend
