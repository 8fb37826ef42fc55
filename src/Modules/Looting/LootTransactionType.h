#pragma once
// Direction of a wallet movement, as analytics reports it.
#include <cstdint>

#include "engine/FieldVisitor.h"

namespace Modules::Looting {

enum class LootTransactionType : int32_t { Get = 0, Spend = 1 };

}  // namespace Modules::Looting

template <>
struct engine::EnumNames<Modules::Looting::LootTransactionType> {
    static constexpr engine::EnumName values[] = {{"Get", 0}, {"Spend", 1}};
};
