/*
 * Gives a booster practically endless time when its product's purchase completes. The component
 * listens to the product's Completed command only while enabled, so a completion that arrives
 * while it is disabled adds nothing through it.
 */
#include "Modules/InAppPurchases/ExecuteInfiniteBoosterOnPurchaseCompleted.h"

#include <limits>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::ExecuteInfiniteBoosterOnPurchaseCompleted,
                          "ExecuteInfiniteBoosterOnPurchaseCompleted");

namespace Modules::InAppPurchases {

void ExecuteInfiniteBoosterOnPurchaseCompleted::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_productDefinition", _productDefinition);
    v.Field("_boosterDefinition", _boosterDefinition);
}

void ExecuteInfiniteBoosterOnPurchaseCompleted::OnEnable() {
    if (_productDefinition.Get())
        _productDefinition->Completed.AddListener<&ExecuteInfiniteBoosterOnPurchaseCompleted::OnCompleted>(this);
}

void ExecuteInfiniteBoosterOnPurchaseCompleted::OnDisable() {
    if (_productDefinition.Get())
        _productDefinition->Completed.RemoveListener<&ExecuteInfiniteBoosterOnPurchaseCompleted::OnCompleted>(this);
}

void ExecuteInfiniteBoosterOnPurchaseCompleted::OnCompleted() {
    // About 3.4e38 seconds. Floats of this size are spaced so widely that subtracting a frame's
    // time, or even a year's, leaves the value unchanged.
    if (_boosterDefinition.Get()) _boosterDefinition->AddSeconds(std::numeric_limits<float>::max());
}

}  // namespace Modules::InAppPurchases
