#pragma once
// Analytics record of one wallet movement. The inventory fills SourceType and SourceId with the
// fixed texts "sourceType" and "sourceId".
#include <cstdint>
#include <optional>
#include <string>

#include "Modules/Looting/LootTransactionReason.h"
#include "Modules/Looting/LootTransactionType.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/Object.h"

namespace Modules::Looting {

struct EventLootTransaction {
    LootTransactionType Type = LootTransactionType::Get;
    engine::Ref<const LootableDefinition> Definition;
    int32_t Amount = 0;
    // The wallet's balance of that currency after the operation.
    int32_t ResultBalance = 0;
    LootTransactionReason Reason = LootTransactionReason::Other;
    // An advert impression id or a purchase reference; none for other reasons.
    std::optional<std::string> ReasonReference;
    std::string SourceType;
    std::string SourceId;

    EventLootTransaction(LootTransactionType type, engine::Ref<const LootableDefinition> definition, int32_t amount,
                         int32_t resultBalance, LootTransactionReason reason,
                         std::optional<std::string> reasonReference, std::string sourceType, std::string sourceId)
        : Type(type),
          Definition(std::move(definition)),
          Amount(amount),
          ResultBalance(resultBalance),
          Reason(reason),
          ReasonReference(std::move(reasonReference)),
          SourceType(std::move(sourceType)),
          SourceId(std::move(sourceId)) {}
};

}  // namespace Modules::Looting
