#pragma once
// The critic's remaining-time labels: "m:ss" under an hour, "h:mm:ss" from an hour on
// (95 s: 1:35, 3,661 s: 1:01:01, 86,399 s: 23:59:59). Negative times read 0:00.
#include <cstdint>
#include <string>

namespace Modules::RestaurantCritic {

std::string FormatCriticTime(int64_t wholeSeconds);

}  // namespace Modules::RestaurantCritic
