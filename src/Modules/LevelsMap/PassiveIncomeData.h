#pragma once
// One row of a restaurant's passive-income table: what its owner earns while away at one
// prestige level.
#include <cstdint>

#include "Modules/Looting/LootableDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

struct PassiveIncomeData {
    engine::Ref<Looting::LootableDefinition> currencyDefinition;
    float incomePerSecond = 0.0f;  // currency units per second of absence
    int32_t capacity = 0;          // the most that can accumulate
    int32_t minGet = 0;            // the least that can be collected

    void Fields(engine::FieldVisitor& v) {
        v.Field("currencyDefinition", currencyDefinition);
        v.Field("incomePerSecond", incomePerSecond);
        v.Field("capacity", capacity);
        v.Field("minGet", minGet);
    }
};

}  // namespace Modules::LevelsMap
