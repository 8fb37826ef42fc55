#pragma once
// The HUD's daily-reward badge: the number of ready daily rewards of the shop, shown while above
// 0. It listens to the actions registered when it started, also while its object is inactive.
#include <cstdint>
#include <vector>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/UiShopWindow.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class SetActiveByDailyRewardAvailability : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Text> _countText;
    Core::MVVM::ObservableData<int32_t> AvailableDailyRewardsCount{0};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void UpdateActive();

private:
    void OnInCooldown(const bool&) { UpdateActive(); }
    void OnCount(const int32_t& count);

    engine::Ref<UiShopWindow> _uiShopWindow;
    std::vector<engine::Ref<RechargeableActions::RechargeableActionDefinition>> _listened;
    bool _started = false;
};

}  // namespace Modules::InAppPurchases
