#pragma once
// A purchase that makes a booster last for good (the largest finite float of seconds).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ExecuteInfiniteBoosterOnPurchaseCompleted : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<ProductDefinition> _productDefinition;
    engine::Ref<Boosters::BoosterDefinition> _boosterDefinition;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCompleted();
};

}  // namespace Modules::InAppPurchases
