#pragma once
// The helper window of the scene (a single service): open while Visible; Close hides it.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"

namespace Modules::HelperPlayer {

class UiHelperPlayerWindowModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiHelperPlayerWindowModel>& Container;

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableCommand<> Close;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("Close", Close);
    }
    void Awake() override;
    void OnDestroy() override;

    void OnClose() { Visible.SetValue(false); }
};

}  // namespace Modules::HelperPlayer
