#pragma once
// Offers the booster for good when a timed run of it ends: the first time (launch count at
// `_minLaunchCount`) surely, later by the popup's chance rule. An owned booster gets the endless
// duration at scene start and is never offered.
#include <cstdint>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Boosters/ServiceBoosterStateTracker.h"
#include "Modules/InAppPurchases/PurchasePopupData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class ShowBoosterPopupAfterFirstAppearing : public Core::MVVM::ZelBehaviour {
public:
    int32_t _minLaunchCount = 1;
    PurchasePopupData _purchasePopupData;
    engine::Ref<Boosters::ServiceBoosterStateTracker> _boosterStateTracker;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnStatus(const Boosters::BoosterStateTrackerPayload& status);

private:
    engine::Ref<Boosters::ServiceBoosterStateTracker> _listened;
};

}  // namespace Modules::InAppPurchases
