/*
 * Answers whether the spot can be given to a customer and passes extraction on to its showcase;
 * both paths look the showcase up through one helper that warns once.
 */
#include "Modules/StackableShowcase/CustomerWaitPoint.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableShowcase::CustomerWaitPoint, "CustomerWaitPoint");

namespace Modules::StackableShowcase {

ComponentStackableShowcase* CustomerWaitPoint::ShowcaseOrWarn() {
    ComponentStackableShowcase* showcase = Showcase();
    if (!showcase && !_warned) {
        _warned = true;
        engine::Log::Warning("CustomerWaitPoint " + gameObject().name() +
                                 " has no ComponentStackableShowcase on its object or above; put it under a showcase.",
                             this);
    }
    return showcase;
}

bool CustomerWaitPoint::CheckAvailabile() {
    // The showcase is checked first, so a misplaced spot warns even while reserved or busy.
    return ShowcaseOrWarn() && !IsReserved.Value() && !IsBusy.Value();
}

bool CustomerWaitPoint::TryExtract(const Stacking::Core::IBatch::Filter& filter, Stacking::Core::VMStackable*& result) {
    // Cleared first, so the caller is not left with an old pointer when there is no showcase.
    result = nullptr;
    ComponentStackableShowcase* showcase = ShowcaseOrWarn();
    return showcase && showcase->TryExtract(filter, result);
}

}  // namespace Modules::StackableShowcase
