/*
 * Makes the shop window resolvable through its Container and connects its close command to
 * CloseWindow, which only lowers Visible and leaves the content in place.
 */
#include "Modules/InAppPurchases/UiShopWindow.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UiShopWindow, "UiShopWindow");

namespace Modules::InAppPurchases {

Core::DependencyManagement::SingleContainer<UiShopWindow>& UiShopWindow::Container =
    Core::DependencyManagement::ZelLocator::Single<UiShopWindow>();

void UiShopWindow::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("CloseButton", CloseButton);
}

void UiShopWindow::Awake() {
    Container.Attach(this);
    CloseButton.AddListener<&UiShopWindow::CloseWindow>(this);
}

void UiShopWindow::OnDestroy() {
    Container.Detach(this);
    // The listener is bound to this object, so it must be gone before the window is.
    CloseButton.RemoveListener<&UiShopWindow::CloseWindow>(this);
}

}  // namespace Modules::InAppPurchases
