#pragma once
// One card of the upgrade window's list: the node's level ("L / N" and a bar), the next price
// or "MAX", a buy button shown when the wallet covers it and an advert button on the levels the
// card allows. Texts and visibility are fixed when the card is made; the list is rebuilt after
// every purchase. A paid purchase pays the next price all or nothing and raises the node; an
// advert's reward is handed to the layout, which outlives the card.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/DataProgressionCard.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Task.h"

namespace Core::Analytics {
class ServiceZelAnalytics;
}
namespace Modules::Ads::Rewarded {
class ServiceRewarded;
}

namespace Modules::Progression {

class VMProgressionLayout;

class VMProgressionCard : public Core::MVVM::AViewModel {
public:
    static constexpr const char* MaxLabel = "MAX";
    static constexpr double kRebuildDelaySeconds = 0.1;  // game time between a purchase and the rebuild

    engine::Ref<ProgressionNode> _node;
    Core::MVVM::ObservableData<std::string> Description{std::string()};
    Core::MVVM::ObservableData<std::string> LevelLabel{std::string()};
    Core::MVVM::ObservableData<float> LevelBar{0.0f};
    Core::MVVM::ObservableData<std::string> CostLabel{std::string()};
    Core::MVVM::ObservableData<bool> BuyVisible{false};
    Core::MVVM::ObservableData<bool> RwVisible{false};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<std::string> Title{std::string()};
    Core::MVVM::ObservableCommand<> BtnBuy;
    Core::MVVM::ObservableCommand<> BtnRewarded;
    Core::MVVM::ObservableCommand<> CommandBuy;
    DataProgressionCard Data;

    // Required at each use.
    static Looting::ServiceInventory& Inventory();
    static Ads::Rewarded::ServiceRewarded& Rewarded();
    static Core::Analytics::ServiceZelAnalytics& Analytics();

    // The nearest list above the card.
    VMProgressionLayout* UILevelProgression();
    const NodeLevelInfo* NextUpgrade() const { return Data.NextUpgrade(); }
    // "Upgrade_{analyticsName}_{level}".
    std::string PlacementId() const;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void Init(const DataProgressionCard& data);
    void OnBuy();
    void OnRewarded();
    void OnReward(const std::string& impressionId);
    // After a purchase: the card's own feedback, then the list rebuilt.
    engine::Task<> AfterPurchase();

private:
    int32_t Level() const { return _node ? _node->Progress.Value() : 0; }
    int32_t Steps() const { return static_cast<int32_t>(Data.upgrades.size()); }
};

}  // namespace Modules::Progression
