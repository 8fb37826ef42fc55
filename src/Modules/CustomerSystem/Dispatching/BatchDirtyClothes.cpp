/*
 * Lets a stackable batch serve as a dispatch target: the component joins a shared entity set and
 * forwards to its VM, the batch.
 */
#include "Modules/CustomerSystem/Dispatching/BatchDirtyClothes.h"

#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::Dispatching::BatchDirtyClothes, "BatchDirtyClothes");

namespace Modules::CustomerSystem::Dispatching {

::Core::DependencyManagement::EntitySet<BatchDirtyClothes>& BatchDirtyClothes::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<BatchDirtyClothes>();
}

std::span<const engine::Ref<Stacking::Core::StackableDefinition>> BatchDirtyClothes::Variants() {
    Stacking::Core::VMStackableBatchMulti* batch = VM();
    if (!batch) return {};
    // A view of the batch's own list, not a copy, so it must not be kept across changes to that
    // list.
    return batch->allowed;
}

void BatchDirtyClothes::Append(Stacking::Core::VMStackable& item) {
    Stacking::Core::VMStackableBatchMulti* batch = VM();
    // Returning quietly would leave the item in no batch, so this throws, whereas Variants just
    // gives an empty span.
    if (!batch) throw std::logic_error("BatchDirtyClothes " + gameObject().name() + " has no item batch.");
    batch->Append(item);
}

}  // namespace Modules::CustomerSystem::Dispatching
