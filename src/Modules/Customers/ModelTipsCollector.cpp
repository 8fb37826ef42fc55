/*
 * Registers the tips collector, gives access to its single container and passes each payment on to
 * the coin batch.
 */
#include "Modules/Customers/ModelTipsCollector.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::ModelTipsCollector, "ModelTipsCollector");

namespace Modules::Customers {

::Core::DependencyManagement::SingleContainer<ModelTipsCollector>& ModelTipsCollector::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<ModelTipsCollector>();
}

void ModelTipsCollector::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("tipsAmount", tipsAmount);
    v.Field("customerAnchor", customerAnchor);
    v.Field("tipsBatch", tipsBatch);
}

void ModelTipsCollector::Pay(const engine::Transform& fromPoint) {
    // The amount is the same for each call, whoever pays. With no batch assigned the call does
    // nothing and reports no error.
    if (Looting::ModelLootableBatch* batch = tipsBatch.Get()) batch->Append(fromPoint, tipsAmount);
}

}  // namespace Modules::Customers
