#pragma once
// How a shop tab lays out its cards: a vertical list or a grid of cells.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

enum class ShopTabGrid : int32_t { Vertical = 0, Cell = 1 };

}  // namespace Modules::InAppPurchases

template <>
struct engine::EnumNames<Modules::InAppPurchases::ShopTabGrid> {
    static constexpr EnumName values[] = {{"Vertical", 0}, {"Cell", 1}};
};
