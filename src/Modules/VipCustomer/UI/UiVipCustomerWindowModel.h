#pragma once
// The VIP claim window (a single service): open while Visible, on the VIP it was opened for
// (Open). Close hides it; the presenter then settles the VIP.
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {
class VipCustomerModel;
}

namespace Modules::VipCustomer::UI {

class UiVipCustomerWindowModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiVipCustomerWindowModel>& Container();

    float _rewardMultiplier = 3.0f;
    std::string _placementId;

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableCommand<> Close;

    float RewardMultiplier() const { return _rewardMultiplier; }
    const std::string& PlacementId() const { return _placementId; }
    // The VIP the window was last opened for (none once it is gone).
    VipCustomerModel* Shown() const { return _shown.Get(); }
    // Shows the window on `customer`; an open window on another VIP closes first.
    void Open(VipCustomerModel& customer);

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClose() { Visible.SetValue(false); }

    engine::Ref<VipCustomerModel> _shown;
};

}  // namespace Modules::VipCustomer::UI
