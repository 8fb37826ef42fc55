#pragma once
// The shop window's model, the single UiShopWindow of the locator: whether it is open, and the
// close command of its button. Its tabs and cards come with the store.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"

namespace Modules::InAppPurchases {

class UiShopWindow : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<UiShopWindow>& Container;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableCommand<> CloseButton;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void CloseWindow() { Visible.SetValue(false); }
};

}  // namespace Modules::InAppPurchases
