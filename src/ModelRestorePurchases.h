#pragma once
// The settings window's Restore button: starts a restore pass with the store connection.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"

class ModelRestorePurchases : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<> BtnRestore;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnRestore();
};
