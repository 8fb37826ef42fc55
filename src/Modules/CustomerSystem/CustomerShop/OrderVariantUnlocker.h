#pragma once
// Makes an item type an order shop customers may give once the bound integer (a station's
// level, say) is above 0. The unlocked types are kept for the rest of the run, in every
// restaurant, and never removed; they belong to the running engine, so a fresh engine starts
// with none.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ABindingData.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem::CustomerShop {

class OrderVariantUnlocker : public ::Core::MVVM::ABindingData<int32_t> {
public:
    engine::Ref<Stacking::Core::StackableDefinition> definition;

    // The running engine's unlocked types.
    class UnlockedSet final : public engine::EngineFacility {
    public:
        explicit UnlockedSet(engine::Engine&) {}
        bool Contains(const Stacking::Core::StackableDefinition* type) const;
        void Add(const Stacking::Core::StackableDefinition* type);

    private:
        std::vector<const Stacking::Core::StackableDefinition*> _types;
    };

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const int32_t& value) override;

    // False without a running engine.
    static bool Unlocked(const Stacking::Core::StackableDefinition* type);
};

}  // namespace Modules::CustomerSystem::CustomerShop
