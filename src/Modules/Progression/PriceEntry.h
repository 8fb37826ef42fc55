#pragma once
// One price line of an upgrade step: a currency and an amount that remote configuration may
// override (the provider's key names an integer of the configuration; its fallback is the
// authored amount). A line built in code has no key, so it always reads its amount.
#include <cstdint>

#include "Core/RemoteConfig/RemoteConfigValueProviderInt.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

struct PriceEntry {
    engine::Ref<Looting::LootableDefinition> currency;
    Core::RemoteConfig::RemoteConfigValueProviderInt amount;

    PriceEntry() = default;
    PriceEntry(engine::Ref<Looting::LootableDefinition> currency_, int32_t amount_)
        : currency(std::move(currency_)), amount(amount_) {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("currency", currency);
        v.Field("amount", amount);
    }
};

}  // namespace Modules::Progression
