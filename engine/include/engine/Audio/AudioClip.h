#pragma once
// AudioClip: a sound from a WAV file under content/audio/ (`file`, relative to that folder).
// The content load reads its header: a missing file or one that is not PCM WAV stops the load.
#include <string>

#include "engine/Asset.h"

namespace engine {

class AudioClip final : public Asset {
public:
    std::string file;

    float length() const { return _length; }  // seconds
    int frequency() const { return _frequency; }
    int channels() const { return _channels; }
    int samples() const { return _samples; }  // per channel
    // For clips made in code (tests): the format the header would give.
    void SetFormat(int frequency, int channels, int samples);

    void Fields(FieldVisitor& v) override;
    void Validate(const std::filesystem::path& contentDirectory) override;

private:
    float _length = 0;
    int _frequency = 0;
    int _channels = 0;
    int _samples = 0;
};

}  // namespace engine
