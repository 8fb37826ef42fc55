#pragma once
// What a booster's status change reports: whether it is active and how often it was launched.
#include <cstdint>

namespace Modules::Boosters {

struct BoosterStateTrackerPayload {
    bool Status = false;
    int32_t TotalAmount = 0;

    BoosterStateTrackerPayload() = default;
    BoosterStateTrackerPayload(bool status, int32_t totalAmount) : Status(status), TotalAmount(totalAmount) {}
};

}  // namespace Modules::Boosters
