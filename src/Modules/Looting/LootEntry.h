#pragma once
// One price or reward line: a currency and a signed amount. A plain value: lists of entries
// are composed fresh by whoever needs them, so nothing relies on sharing one entry.
#include <cstdint>

#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Looting {

struct LootEntry {
    engine::Ref<LootableDefinition> type;
    int32_t amount = 0;

    LootEntry() = default;
    LootEntry(engine::Ref<LootableDefinition> type_, int32_t amount_) : type(std::move(type_)), amount(amount_) {}

    // Flies this line's coins (at most 50) from `from` to `to`.
    void Animate(const engine::Transform& from, engine::Transform& to, bool vibrate) const {
        if (LootableDefinition* d = type.Get()) d->Animate(amount, from, to, vibrate);
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("type", type);
        v.Field("amount", amount);
    }
};

}  // namespace Modules::Looting
