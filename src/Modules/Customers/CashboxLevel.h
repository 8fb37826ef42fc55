#pragma once
// One row of a counter's upgrade table: the seconds one sale takes at that level.
#include "engine/FieldVisitor.h"

namespace Modules::Customers {

struct CashboxLevel {
    float cooldown = 0;

    void Fields(engine::FieldVisitor& v) { v.Field("cooldown", cooldown); }
    bool operator==(const CashboxLevel&) const = default;
};

}  // namespace Modules::Customers
