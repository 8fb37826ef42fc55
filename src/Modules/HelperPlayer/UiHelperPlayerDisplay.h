#pragma once
// One slot of the helper window: whether it shows, its offer, and its two buttons (a free
// invitation and one after a rewarded advert; the scene decides which the slot shows).
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/HelperPlayer/HelperPlayerData.h"

namespace Modules::HelperPlayer {

class UiHelperPlayerDisplay : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<HelperPlayerData> Data{};
    ::Core::MVVM::ObservableCommand<> Clicked;
    ::Core::MVVM::ObservableCommand<> ClickedRv;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("Clicked", Clicked);
        v.Property("ClickedRv", ClickedRv);
    }
};

}  // namespace Modules::HelperPlayer
