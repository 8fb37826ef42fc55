#pragma once
// Every store offer, a single service. It lives with the global services, so it also keeps the
// run's count of offers shown (StoreOffersUtil::ShowCount).
#include <string>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class StoreOffersContainer : public Core::MVVM::ZelBehaviour {
public:
    static Core::DependencyManagement::SingleContainer<StoreOffersContainer>& Container;

    std::vector<engine::Ref<StoreOfferDefinition>> _allOffers;
    Core::MVVM::ObservableData<int32_t> ShowCount{0};

    const std::vector<engine::Ref<StoreOfferDefinition>>& AllOffers() const { return _allOffers; }
    StoreOfferDefinition* GetOfferByGuid(const std::string& guid) const;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Modules::InAppPurchases
