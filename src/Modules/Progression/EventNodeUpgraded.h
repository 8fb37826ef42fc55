#pragma once
// Analytics record of a node level change made by Upgrade, SetProgress or AddProgress.
#include <cstdint>
#include <string>

namespace Modules::Progression {

class EventNodeUpgraded {
public:
    EventNodeUpgraded(std::string name, int32_t level, bool rewarded)
        : _name(std::move(name)), _level(level), _rewarded(rewarded) {}

    // The node's analyticsName.
    const std::string& Name() const { return _name; }
    // The level after the change.
    int32_t Level() const { return _level; }
    // Paid by a rewarded advert.
    bool Rewarded() const { return _rewarded; }

private:
    std::string _name;
    int32_t _level;
    bool _rewarded;
};

}  // namespace Modules::Progression
