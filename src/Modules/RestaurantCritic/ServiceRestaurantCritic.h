#pragma once
// The critic of one restaurant scene (a single service): whether an invitation is possible (the
// feature's node and a cooldown action), which critic level applies, where the critic spawns
// and sits, the orders' titles, and what a successful visit pays: the level's currency and one
// restaurant level more, with the reward window showing the rise.
//
// Choices:
// - The critic level and the income growth read this service's own restaurant (`_cafeData`'s
//   prestige node and income rows), not the map's current plot: both are the same restaurant
//   while this scene is the one being played, and the map has no plot before its first frame.
//   A `_restaurantLevelNode` other than that prestige node is warned about once.
// - A spawn needs an unlocked spawn point and an unlocked table that is empty or the current
//   critic's; without either it warns and changes nothing.
// - A level that cannot run a visit (no level, no order, no rating row, a product count that may
//   be below 1) is refused when the scene loads.
// - A claim whose rise has not happened yet when the service goes (unload, quit) is applied then.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "Modules/RestaurantCritic/CriticCell.h"
#include "Modules/RestaurantCritic/CriticLevel.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class ServiceRestaurantCritic : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<ServiceRestaurantCritic>& Container();

    engine::Ref<Progression::ProgressionNode> _node;
    int32_t _maxRestaurantNodeLevel = 4;
    engine::Ref<CriticModel> _criticPrefab;
    engine::Ref<Progression::ProgressionNode> _restaurantLevelNode;
    engine::Ref<LevelsMap::CafeData> _cafeData;
    glm::vec3 _levelsMapCameraPosition{0.0f};
    float _cameraStateDelay = 1.0f;
    float _upgradeRestaurantNodeDelay = 1.5f;
    float _showRewardWindowDelay = 1.5f;
    std::string _lastOrderTitle;
    std::vector<std::string> _orderTitles;
    std::vector<CriticLevel> _levels;
    engine::Ref<RechargeableActions::RechargeableActionHandler> _actionHandler;
    std::vector<engine::Ref<VisualNpc::ProgressionSpawnPoint>> _spawnPoints;
    std::vector<engine::Ref<CriticCell>> _criticCells;

    ::Core::MVVM::ObservableData<engine::Ref<CriticModel>> CurrentCritic;
    ::Core::MVVM::ObservableData<bool> InProgress{false};
    ::Core::MVVM::ObservableData<bool> IsTutorialMode{false};
    ::Core::MVVM::ObservableData<bool> IsMissionCompleted{false};
    ::Core::MVVM::ObservableCommand<> CriticSpawned;

    Progression::ProgressionNode* Node() const { return _node.Get(); }
    // The feature node's observables; throws MissingReferenceError without a node.
    ::Core::MVVM::ObservableData<bool>& IsUnlocked() const { return _node->Unlocked; }
    ::Core::MVVM::ObservableData<int32_t>& NodeProgress() const { return _node->Progress; }
    LevelsMap::CafeData* CafeData() const { return _cafeData.Get(); }
    Progression::ProgressionNode* RestaurantLevelNode() const { return _restaurantLevelNode.Get(); }
    glm::vec3 LevelsMapCameraPosition() const { return _levelsMapCameraPosition; }
    float UpgradeRestaurantNodeDelay() const { return _upgradeRestaurantNodeDelay; }
    float ShowRewardWindowDelay() const { return _showRewardWindowDelay; }
    RechargeableActions::RechargeableActionDefinition* ActionDefinition() const;
    // The cooldown's InCooldown; false without a cooldown action.
    bool InCooldown() const;

    bool IsSpawnAvailable() const;
    bool TrySpawnCritic();
    // Starts a visit; refuses (warning, false) without a spawn point or a table to use.
    bool SpawnCritic();
    // Ends the current visit at once; its critic goes back to its pool.
    void DestroyCritic();
    // The level at the restaurant's level + offset, clamped to the table; none without levels.
    const CriticLevel* GetCriticLevel(int32_t offset) const;
    const CriticLevel* GetCriticLevel() const { return GetCriticLevel(-1); }
    const CriticLevel* GetPreviousCriticLevel() const { return GetCriticLevel(-2); }
    Looting::LootEntry CurrentReward() const;
    bool IsMaxLevelReached() const;
    void ShowResultWindow();
    // Pays the current level's reward (reason Other) and raises the restaurant's level.
    void UpgradeRestaurant();
    void ShowRewardWindow(const CriticLevel& level);
    std::string GetOrderTitle(int32_t index) const;

    // The claim of a successful visit: its rise is owed from BeginClaim until UpgradeRestaurant;
    // FinishClaim applies an owed rise at once.
    void BeginClaim() { _claimOwed = true; }
    bool ClaimOwed() const { return _claimOwed; }
    void FinishClaim();

    // cur / prev * 100 - 100 in single precision, halves to even; 0 when prev <= 0, saturated
    // to the int range.
    static int32_t IncomePercent(int32_t previousCapacity, int32_t currentCapacity);

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The most orders a visit of any level makes.
    int32_t MaxOrdersCount() const;

private:
    void Validate() const;
    void OnCriticSpawned(CriticModel& critic);
    int32_t RestaurantLevel() const;

    bool _claimOwed = false;
};

}  // namespace Modules::RestaurantCritic
