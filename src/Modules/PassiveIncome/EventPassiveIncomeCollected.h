#pragma once
// Analytics record of a passive-income collection: the whole accumulated amount before any
// multiplier, and whether an advert doubled it.
#include <cstdint>

namespace Modules::PassiveIncome {

class EventPassiveIncomeCollected {
public:
    EventPassiveIncomeCollected(int32_t amount, bool isRewarded) : _amount(amount), _isRewarded(isRewarded) {}

    int32_t Amount() const { return _amount; }
    bool IsRewarded() const { return _isRewarded; }

private:
    int32_t _amount;
    bool _isRewarded;
};

}  // namespace Modules::PassiveIncome
