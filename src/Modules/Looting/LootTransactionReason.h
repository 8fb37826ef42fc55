#pragma once
// Why money entered the wallet; callers pick it (adverts, purchases, progression rewards, or
// anything else such as money picked up in the world).
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::Looting {

enum class LootTransactionReason : int32_t { Rewarded = 0, Iap = 1, Progression = 2, Other = 3 };

}  // namespace Modules::Looting

template <>
struct engine::EnumNames<Modules::Looting::LootTransactionReason> {
    static constexpr engine::EnumName values[] = {{"Rewarded", 0}, {"Iap", 1}, {"Progression", 2}, {"Other", 3}};
};
