/*
 * Tops up the parent batch whenever the bound command fires, one FillOne call at a time. It does
 * nothing without a batch.
 */
#include "Modules/StackableBatchComponents/BindStackableBatchMultiAppendOnCommand.h"

#include "Modules/StackableBatchComponents/BatchFill.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableBatchComponents::BindStackableBatchMultiAppendOnCommand,
                          "BindStackableBatchMultiAppendOnCommand");

namespace Modules::StackableBatchComponents {

void BindStackableBatchMultiAppendOnCommand::Fields(engine::FieldVisitor& v) {
    ABindingCommand::Fields(v);
    v.Field("targetAmount", targetAmount);
}

void BindStackableBatchMultiAppendOnCommand::OnCommand() {
    auto* batch = ResolveParent<Stacking::Core::VMStackableBatchMulti>();
    if (!batch) return;
    // With a target of 5 and 3 present, two items are added. A failed fill must return, since
    // Amount would not rise and the loop would not end.
    while (batch->Amount.Value() < targetAmount)
        if (!FillOne(*batch, *this, _warned)) return;
}

}  // namespace Modules::StackableBatchComponents
