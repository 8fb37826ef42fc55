#pragma once
// One offer, once per installation, when its product's node reaches `_targetLevel` (also at once
// when it already stands there); done whether or not the product could be offered.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShowStoreOfferOnNodeLevel : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<StoreOfferDefinition> _offerDefinition;
    int32_t _targetLevel = 0;

    Core::MVVM::ObservableData<bool> OfferPerformed{false};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnLevel(const int32_t& level);

private:
    engine::Ref<Progression::ProgressionNode> _listened;
};

}  // namespace Modules::InAppPurchases
