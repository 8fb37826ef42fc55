#pragma once
// How the store sells a product; stored as a 32-bit integer.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };

}  // namespace Modules::InAppPurchases

template <>
struct engine::EnumNames<Modules::InAppPurchases::ProductType> {
    static constexpr EnumName values[] = {
        {"Consumable", 0}, {"NonConsumable", 1}, {"Subscription", 2}, {"Unknown", 3}};
};
