#pragma once
// The shop window's model, the single UiShopWindow of the locator. Its content is a list of
// records (a tab and card templates): one per tab of `_allTabs` (common content) plus those a
// level scene adds (local content). The current tab's cards (or every tab's, when composed in one
// tab) are instantiated from their templates on every rebuild. It also gathers the daily-reward
// actions of its cards, which the HUD badge counts.
//
// Choices: removed local records also leave the full list, so no stale cards come back after
// travel; with no tab unlocked the window selects `_defaultTab`.
#include <memory>
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/ShopContentCell.h"
#include "Modules/InAppPurchases/ShopContentData.h"
#include "Modules/InAppPurchases/ShopTab.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UiShopWindow : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<UiShopWindow>& Container;

    bool _composeInOneTab = false;
    engine::Ref<ShopTab> _defaultTab;
    std::vector<engine::Ref<ShopTab>> _allTabs;
    engine::Ref<engine::GameObject> _contentParent;
    engine::Ref<engine::GameObject> _contentGridParent;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<engine::Ref<ShopTab>> CurrentTab;
    Core::MVVM::ObservableCommand<> ContentDataChanged;
    Core::MVVM::ObservableCommand<> ContentUpdated;
    Core::MVVM::ObservableCommand<> TabSetInitiated;
    Core::MVVM::ObservableCommand<> CloseButton;

    const std::vector<const ShopContentData*>& AllContentData() const { return _allContentData; }
    const std::vector<const ShopContentData*>& LocalContentData() const { return _localContentData; }
    const std::vector<engine::Ref<RechargeableActions::RechargeableActionDefinition>>& DailyRewardDefinitions() const {
        return _dailyRewardDefinitions;
    }
    const std::vector<ShopContentCell>& InstantiatedContent() const { return _instantiatedContent; }
    ShopTab* DefaultTab() const { return _defaultTab.Get(); }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetTab(ShopTab* tab);
    void SetDefaultTab();
    bool IsTabUnlocked(const ShopTab* tab) const;
    void UpdateContent();
    void AddLocalContentData(const std::vector<ShopContentData>& records);
    void RemoveLocalContentData();
    void FetchLocalDailyRewards() { FetchDailyRewards(_localContentData); }
    int CountAvailableDailyRewards() const;
    bool HasDailyReward() const { return CountAvailableDailyRewards() > 0; }
    void CloseWindow() { Visible.SetValue(false); }
    void InstantiateContent();

private:
    void AddContent(const std::vector<ShopContentData>& records, std::vector<const ShopContentData*>& target);
    void FetchDailyRewards(const std::vector<const ShopContentData*>& records);
    void AddDailyReward(ShopCardModel* card);
    void DestroyCell(const ShopContentCell& cell);

    std::vector<std::unique_ptr<ShopContentData>> _records;
    std::vector<const ShopContentData*> _allContentData;
    std::vector<const ShopContentData*> _commonContentData;
    std::vector<const ShopContentData*> _localContentData;
    std::vector<ShopContentCell> _instantiatedContent;
    std::vector<engine::Ref<RechargeableActions::RechargeableActionDefinition>> _dailyRewardDefinitions;
};

}  // namespace Modules::InAppPurchases
