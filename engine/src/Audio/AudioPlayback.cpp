/*
 * Keeps a bounded log of recent audio plays per engine, plus a running total. Readers get empty
 * results when there is no engine or log.
 */
#include "engine/Audio/AudioPlayback.h"

#include <vector>

#include "engine/Engine.h"

namespace engine {

namespace {
struct PlaybackLog final : EngineFacility {
    explicit PlaybackLog(Engine&) { plays.reserve(AudioPlayback::kCapacity); }
    std::vector<AudioPlay> plays;
    int64_t total = 0;
};

PlaybackLog* Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindFacility<PlaybackLog>() : nullptr;
}
}  // namespace

std::span<const AudioPlay> AudioPlayback::Recent() {
    // The span views the log's own storage, so a later Record or Clear makes it stale.
    const PlaybackLog* log = Find();
    return log ? std::span<const AudioPlay>(log->plays) : std::span<const AudioPlay>();
}

int64_t AudioPlayback::total() {
    const PlaybackLog* log = Find();
    return log ? log->total : 0;
}

void AudioPlayback::Clear() {
    // The total is left alone.
    if (PlaybackLog* log = Find()) log->plays.clear();
}

void AudioPlayback::Record(const AudioPlay& play) {
    auto& log = Engine::Current().Facility<PlaybackLog>();
    // Dropping the older half at once avoids shifting the whole log on each play.
    if (log.plays.size() >= kCapacity) log.plays.erase(log.plays.begin(), log.plays.begin() + kCapacity / 2);
    log.plays.push_back(play);
    ++log.total;
}

}  // namespace engine
