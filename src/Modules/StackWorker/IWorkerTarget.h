#pragma once
// A place stack workers deliver to (a batch or a bin). Targets join the locator's entity set of
// IWorkerTarget while enabled.
//
// Accepts(item) is the one test of whether a target takes an item: its type is Allowed and its
// first upgrade channel lies in UpgradeValues. The target search, the delivery's checks and the
// extraction from the stack all use it, so a target that takes priced dishes of one type never
// receives an unpriced dish of that type because some other carried item was priced.
#include <cstdint>
#include <span>

#include "Core/Utils/ComparisonRange.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::StackWorker {

class IWorkerTarget {
public:
    virtual ~IWorkerTarget() = default;
    virtual std::span<const engine::Ref<Stacking::Core::StackableDefinition>> Allowed() = 0;
    virtual ::Core::Utils::ComparisonRange<float> UpgradeValues() = 0;
    virtual bool IsFull() = 0;
    virtual bool IsEnabled() = 0;
    virtual int32_t FreeSlots() = 0;
    virtual engine::Transform& Tf() = 0;
    virtual void Append(Stacking::Core::VMStackable& item) = 0;
    virtual bool WithinRadius(const engine::Transform& subject) = 0;

    bool AllowsType(const Stacking::Core::StackableDefinition* type) {
        if (!type) return false;
        for (const auto& allowed : Allowed())
            if (allowed.Get() == type) return true;
        return false;
    }
    bool Accepts(const Stacking::Core::VMStackable& item) {
        return AllowsType(item.Definition.Get()) && UpgradeValues().Contains(item.Upgrade1.Value());
    }
    // Whether a landed item of the stack is one this target takes.
    bool AcceptsAnyOf(const Stacking::Core::VMStack& stack) {
        const auto range = UpgradeValues();
        for (const auto& ref : stack.Items) {
            const Stacking::Core::VMStackable* item = ref.Get();
            if (item && AllowsType(item->Definition.Get()) && range.Contains(item->Upgrade1.Value())) return true;
        }
        return false;
    }
};

}  // namespace Modules::StackWorker
