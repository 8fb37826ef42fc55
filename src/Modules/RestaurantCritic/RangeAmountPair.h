#pragma once
// One row of a critic's rating table: the share of an order's time that was left (both ends
// included, in either order) and the stars an order served within it earns.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/FieldVisitor.h"

namespace Modules::RestaurantCritic {

struct RangeAmountPair {
    glm::vec2 _range{0.0f, 1.0f};
    int32_t _amount = 0;

    glm::vec2 Range() const { return _range; }
    int32_t Amount() const { return _amount; }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_range", _range);
        v.Field("_amount", _amount);
    }
};

}  // namespace Modules::RestaurantCritic
