#pragma once
// Analytics record of a new highest level reached (sent by LevelTracker).
#include <cstdint>

namespace Modules::LevelTracking {

class EventLevelTracker {
public:
    explicit EventLevelTracker(int32_t level) : _level(level) {}

    int32_t Level() const { return _level; }

private:
    int32_t _level;
};

}  // namespace Modules::LevelTracking
