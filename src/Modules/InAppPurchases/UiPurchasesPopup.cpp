#include "Modules/InAppPurchases/UiPurchasesPopup.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/InAppPurchases/PurchasePopupDataContainer.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiPurchasesPopup, "UiPurchasesPopup");
ENGINE_REGISTER_ASSET(Modules::InAppPurchases::PurchasePopupDataContainer, "PurchasePopupDataContainer");

namespace Modules::InAppPurchases {

::Core::DependencyManagement::SingleContainer<UiPurchasesPopup>& UiPurchasesPopup::Container =
    ::Core::DependencyManagement::ZelLocator::Single<UiPurchasesPopup>();

void UiPurchasesPopup::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("chanceType", chanceType);
    v.Field("showChance", showChance);
}

void UiPurchasesPopup::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
}

void UiPurchasesPopup::Awake() { Container.Attach(this); }
void UiPurchasesPopup::OnDestroy() {
    Container.Detach(this);
    AViewModel::OnDestroy();
}

bool UiPurchasesPopup::TryShow(const PurchasePopupData& data, const Progression::ProgressionNode& counter,
                               bool isFirstLaunch) {
    bool show = false;
    if (counter.Progress.Value() == 0 || isFirstLaunch) show = true;
    else if (chanceType == 0) show = engine::Random::value() <= showChance;
    else if (chanceType == 1) show = counter.Progress.Value() % 2 != 0;
    if (show) Show(data);
    return show;
}

void UiPurchasesPopup::Show(const PurchasePopupData& data) {
    Product = data.Definition;
    Visible.SetValue(true);
}

}  // namespace Modules::InAppPurchases
