#pragma once
// One row of the result window: an order's title, its stars against those required, and the
// icon of its first item (none for an order without lines).
#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RestaurantCritic {

struct OrderResultData {
    std::string Title;
    int32_t CurrentRating = 0;
    int32_t MinRating = 0;
    engine::Ref<engine::Sprite> Icon;
};

}  // namespace Modules::RestaurantCritic
