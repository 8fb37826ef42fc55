#pragma once
// The four upgrade channels of an item.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::Stacking::Core {

enum class StackableUpgradeType : int32_t { Upgrade1 = 0, Upgrade2 = 1, Upgrade3 = 2, Upgrade4 = 3 };

}  // namespace Modules::Stacking::Core

template <>
struct engine::EnumNames<Modules::Stacking::Core::StackableUpgradeType> {
    static constexpr EnumName values[] = {{"Upgrade1", 0}, {"Upgrade2", 1}, {"Upgrade3", 2}, {"Upgrade4", 3}};
};
