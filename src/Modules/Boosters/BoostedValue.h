#pragma once
// A game value a booster changes: `boostedValue` while the booster is active, else
// `commonValue`, decided at every read. Without a definition it reads its common value and is
// never active.
#include "Modules/Boosters/BoosterDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Boosters {

template <class T>
struct BoostedValue {
    engine::Ref<BoosterDefinition> definition;
    T commonValue{};
    T boostedValue{};

    void Fields(engine::FieldVisitor& v) {
        v.Field("definition", definition);
        v.Field("commonValue", commonValue);
        v.Field("boostedValue", boostedValue);
    }

    bool Active() const {
        const BoosterDefinition* booster = definition.Get();
        return booster && booster->Active();
    }
    const T& Value() const { return Active() ? boostedValue : commonValue; }
};

}  // namespace Modules::Boosters
