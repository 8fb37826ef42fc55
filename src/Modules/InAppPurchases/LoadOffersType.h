#pragma once
// Where the start-up offer takes its candidates: every offer of the container, or its own list.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

enum class LoadOffersType : int32_t { Global = 0, Local = 1 };

}  // namespace Modules::InAppPurchases

template <>
struct engine::EnumNames<Modules::InAppPurchases::LoadOffersType> {
    static constexpr EnumName values[] = {{"Global", 0}, {"Local", 1}};
};
