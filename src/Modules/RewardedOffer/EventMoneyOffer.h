#pragma once
// Analytics record of the world money offer paying out.
#include <cstdint>

namespace Modules::RewardedOffer {

class EventMoneyOffer {
public:
    EventMoneyOffer(int32_t rewardLevel, int32_t ignoreStep, bool isRare)
        : _rewardLevel(rewardLevel), _ignoreStep(ignoreStep), _isRare(isRare) {}

    int32_t RewardLevel() const { return _rewardLevel; }
    int32_t IgnoreStep() const { return _ignoreStep; }
    bool IsRare() const { return _isRare; }

private:
    int32_t _rewardLevel;
    int32_t _ignoreStep;
    bool _isRare;
};

}  // namespace Modules::RewardedOffer
