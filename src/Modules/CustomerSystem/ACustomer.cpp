/*
 * Starts a pooled customer at its spawn point and returns it to its pool, emptying its stack on
 * the way. Init must run before Remove, which finds the pool through the manager stored there.
 */
#include "Modules/CustomerSystem/ACustomer.h"

#include "Modules/CustomerSystem/CustomerPoolManager.h"
#include "Modules/CustomerSystem/CustomerSpawnPoint.h"
#include "Modules/Navigation/NavMeshTargetExt.h"

namespace Modules::CustomerSystem {

void ACustomer::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("stack", stack);
}

void ACustomer::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("NavigationTarget", NavigationTarget);
    v.Property("MoveSpeed", MoveSpeed);
    v.Property("IsHolding", IsHolding());
}

::Core::MVVM::ObservableData<bool>* ACustomer::IsHolding() const {
    Stacking::Core::VMStack* s = stack.Get();
    return s ? &s->IsHolding : nullptr;
}

void ACustomer::Init(CustomerPoolManager& poolManager, const CustomerSpawnPoint& point) {
    PoolManager = &poolManager;
    // The true flag asks for a warp, so a reused customer does not walk in from where it last
    // stood.
    NavigationTarget.SetValue(Navigation::NavMeshTargetExt::ToNavMeshTarget(point.transform(), true, false));
    // Comes last, so the derived kind starts with its manager and target already set.
    OnInitDone();
}

void ACustomer::Remove() {
    if (Stacking::Core::VMStack* s = stack.Get()) s->Clear();
    if (CustomerPoolManager* manager = PoolManager.Get()) manager->Remove(*this);
}

void ACustomer::OnDestroy() {
    // Forget, not Remove: a dying object must not be pooled.
    if (CustomerPoolManager* manager = PoolManager.Get()) manager->Forget(*this);
    AViewModel::OnDestroy();
}

}  // namespace Modules::CustomerSystem
