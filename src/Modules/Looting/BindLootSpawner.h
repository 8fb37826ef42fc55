#pragma once
// Scatters coins on each command: `amount` coins of `loot` dropped from the binding's place to
// points one unit away in random horizontal directions.
#include <cstdint>

#include "Core/MVVM/ABindingCommand.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Looting {

class BindLootSpawner : public Core::MVVM::ABindingCommand<> {
public:
    int32_t amount = 0;
    engine::Ref<LootableDefinition> loot;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
};

}  // namespace Modules::Looting
