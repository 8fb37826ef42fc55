#pragma once
// Which materials of a renderer a change goes to: its own instances, or the shared assets
// (which every renderer using them shows).
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Core::Utils {

enum class MaterialType : int32_t { NonShared = 0, Shared = 1 };

}  // namespace Core::Utils

template <>
struct engine::EnumNames<Core::Utils::MaterialType> {
    static constexpr EnumName values[] = {{"NonShared", 0}, {"Shared", 1}};
};
