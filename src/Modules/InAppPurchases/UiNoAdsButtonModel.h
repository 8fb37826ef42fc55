#pragma once
// The no-ads button's model: hidden while the purchase popup is open.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"

namespace Modules::InAppPurchases {

class UiNoAdsButtonModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> Visible{true};

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
    }
};

}  // namespace Modules::InAppPurchases
