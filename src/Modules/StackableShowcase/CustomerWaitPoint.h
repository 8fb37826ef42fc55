#pragma once
// A customer's spot at a showcase. The customer system writes the two flags (reserved by a
// customer on its way, busy while one stands there) and takes its item through TryExtract.
// A spot with no showcase on its object or above is never available and extracts nothing
// (one warning), so a misplaced spot cannot swallow a customer.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/CustomerSystem/Dispatching/IDispatchable.h"
#include "Modules/StackableShowcase/ComponentStackableShowcase.h"
#include "Modules/Stacking/Core/IBatch.h"

namespace Modules::StackableShowcase {

class CustomerWaitPoint : public ::Core::DependencyManagement::MarkerEntity<CustomerWaitPoint>,
                          public CustomerSystem::Dispatching::IDispatchable {
public:
    ::Core::MVVM::ObservableData<bool> IsReserved{false};
    ::Core::MVVM::ObservableData<bool> IsBusy{false};

    // The nearest showcase on this object or its parents (cached), or none.
    ComponentStackableShowcase* Showcase() { return ResolveParent<ComponentStackableShowcase>(); }

    bool CheckAvailabile() override;
    bool TryExtract(const Stacking::Core::IBatch::Filter& filter, Stacking::Core::VMStackable*& result);

private:
    ComponentStackableShowcase* ShowcaseOrWarn();

    bool _warned = false;
};

}  // namespace Modules::StackableShowcase
