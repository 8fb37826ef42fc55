#pragma once
// The shared purchase popup, a single service. TryShow decides by the caller's counter and the
// popup's chance rule whether to appear: always while the counter is at 0 or on a first launch;
// otherwise Custom shows when a random value in [0, 1) is at most `_showPopupChance`,
// EverySecond when the counter's level is odd, any other type never. Show appears at once; an
// open popup is simply refilled.
#include <cstdint>
#include <optional>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/InAppPurchases/PurchasePopupData.h"
#include "Modules/InAppPurchases/ShowPopupChanceType.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"

namespace Modules::InAppPurchases {

class UiPurchasesPopup : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiPurchasesPopup>& Container;

    ShowPopupChanceType _showPopupChanceType = ShowPopupChanceType::Custom;
    float _showPopupChance = 0.5f;

    // Unset while nothing was offered yet.
    ::Core::MVVM::ObservableData<std::optional<PurchasePopupData>> CurrentPurchaseData;
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableCommand<> CloseButton;

    // The product on offer; null while nothing was offered.
    ProductDefinition* Product() const {
        return CurrentPurchaseData.Value() ? CurrentPurchaseData.Value()->Definition.Get() : nullptr;
    }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool CheckForPossibility(const Progression::ProgressionNode& counter, bool isFirstLaunch) const;
    bool TryShow(const PurchasePopupData& data, const Progression::ProgressionNode& counter, bool isFirstLaunch);
    void Show(const PurchasePopupData& data);
    void Close() { Visible.SetValue(false); }
};

}  // namespace Modules::InAppPurchases
