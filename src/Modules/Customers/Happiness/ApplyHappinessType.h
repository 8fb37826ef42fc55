#pragma once
// Whether a happiness row raises or lowers the global happiness.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::Customers::Happiness {

enum class ApplyHappinessType : int32_t { Add = 0, Remove = 1 };

}  // namespace Modules::Customers::Happiness

template <>
struct engine::EnumNames<Modules::Customers::Happiness::ApplyHappinessType> {
    static constexpr EnumName values[] = {{"Add", 0}, {"Remove", 1}};
};
