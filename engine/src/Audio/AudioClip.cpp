/*
 * Reads a WAV file's headers to learn a clip's rate, channel count and length, without loading any
 * samples. Validate walks the chunks, remembers the format chunk and stops at the data chunk,
 * where it hands the result to SetFormat. Any failure throws a ContentError that names the file.
 */
#include "engine/Audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "../content/ContentFiles.h"
#include "engine/ContentError.h"
#include "engine/FieldVisitor.h"

namespace engine {

namespace {
// Little-endian. The top byte is widened to unsigned first, because shifting a promoted int by 24
// could reach the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

void AudioClip::Fields(FieldVisitor& v) { v.Field("file", file); }

void AudioClip::SetFormat(int frequency, int channels, int samples) {
    _frequency = frequency;
    _channels = channels;
    _samples = samples;
    // A frequency of zero or less gives length 0 instead of a division by zero.
    _length = frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f;
}

void AudioClip::Validate(const std::filesystem::path& contentDirectory) {
    const auto path = detail::RequireContentFile(contentDirectory, "audio", file, "/fields/file");
    std::ifstream in(path, std::ios::binary);
    // This always throws, so the code after a call to it can rely on the check having passed.
    auto fail = [&](const std::string& why) { throw ContentError("", "/fields/file", "audio/" + file + ": " + why); };
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), 12) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        fail("not a WAV file");
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    // Chunks until the data; their sizes are padded to even lengths.
    for (;;) {
        std::array<unsigned char, 8> head{};
        // Running out of file is what ends the loop when there is no data chunk.
        if (!in.read(reinterpret_cast<char*>(head.data()), 8)) fail("no data chunk");
        const uint32_t size = U32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), 16)) fail("bad format chunk");
            format = U16(fmt.data());
            channels = U16(fmt.data() + 2);
            rate = U32(fmt.data() + 4);
            bits = U16(fmt.data() + 14);
            haveFormat = true;
            // Sixteen bytes are already read, so only the rest and the pad byte are skipped: 2 for
            // a size of 18, and also 2 for a size of 17.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (!haveFormat) fail("data before the format chunk");
            // 1: integer PCM, 3: float PCM, 0xFFFE: the extensible form of either.
            if ((format != 1 && format != 3 && format != 0xFFFE) || channels == 0 || rate == 0 || bits == 0 ||
                bits % 8 != 0)
                fail("not PCM audio");
            const uint32_t frameBytes = channels * (bits / 8u);
            // Samples are counted per channel. With 176400 data bytes, 2 channels and 16 bits, a
            // frame is 4 bytes, giving 44100 samples, or one second at 44100 Hz.
            SetFormat(static_cast<int>(rate), channels, static_cast<int>(size / frameBytes));
            return;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
}

}  // namespace engine
