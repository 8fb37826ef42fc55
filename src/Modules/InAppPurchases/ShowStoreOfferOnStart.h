#pragma once
// One random offer after a level starts: never on the installation's first start ("App_IsFirstLaunch"),
// only while fewer than `_maxShowCountPerSession` offers were shown this run and `_node` is
// unlocked; after `_showOfferDelay` s of game time and once no level-up ceremony runs.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/LoadOffersType.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::InAppPurchases {

class ShowStoreOfferOnStart : public Core::MVVM::ZelBehaviour {
public:
    static constexpr const char* IsFirstLaunchPath = "App_IsFirstLaunch";

    engine::Ref<Progression::ProgressionNode> _node;
    int32_t _maxShowCountPerSession = 1;
    float _showOfferDelay = 0.5f;
    LoadOffersType _loadOffersType = LoadOffersType::Global;
    std::vector<engine::Ref<StoreOfferDefinition>> _localOffers;

    Core::MVVM::ObservableData<bool> IsFirstLaunch{true};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;

    engine::Task<> ShowOffer();
};

}  // namespace Modules::InAppPurchases
