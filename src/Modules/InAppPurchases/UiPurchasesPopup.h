#pragma once
// The shared purchase popup, a single service. TryShow decides by the caller's counter and the
// popup's chance rule whether to appear: always while the counter is at 0 or on a first launch;
// otherwise chance type 0 shows when a random value in [0, 1] is at most showChance, type 1
// when the counter's level is odd, any other type never.
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/InAppPurchases/PurchasePopupData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

class UiPurchasesPopup : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiPurchasesPopup>& Container;

    int32_t chanceType = 0;
    float showChance = 0.5f;  // 0..1

    ::Core::MVVM::ObservableData<bool> Visible{false};
    engine::Ref<ProductDefinition> Product;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool TryShow(const PurchasePopupData& data, const Progression::ProgressionNode& counter, bool isFirstLaunch);
    void Show(const PurchasePopupData& data);
};

}  // namespace Modules::InAppPurchases
