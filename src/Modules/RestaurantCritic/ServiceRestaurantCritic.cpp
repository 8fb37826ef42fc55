/*
 * Runs a critic's visit from the invitation to the payout. TrySpawnCritic checks the unlock node
 * and the cooldown, then SpawnCritic draws a spawn point and a table, takes a critic from the pool
 * and publishes it in CurrentCritic, which the result window's log line, the order titles and
 * DestroyCritic read back. The progress of the cafe's prestige node picks the row of _levels, and
 * with it the reward. UpgradeRestaurant pays that reward and raises the restaurant node, so the
 * reward has to be read before the raise.
 */
#include "Modules/RestaurantCritic/ServiceRestaurantCritic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PrefabPool.h"
#include "Core/Utils/Helper.h"
#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/LevelsMap/UiCafeWindowModel.h"
#include "Modules/Looting/LootTransactionReason.h"
#include "Modules/Looting/ServiceInventory.h"
#include "Modules/RestaurantCritic/States/DestroyCriticState.h"
#include "Modules/RestaurantCritic/UiCriticButtonModel.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowModel.h"
#include "engine/ContentError.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::ServiceRestaurantCritic, "ServiceRestaurantCritic");
ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticCell, "CriticCell");

namespace Modules::RestaurantCritic {

::Core::DependencyManagement::SingleContainer<ServiceRestaurantCritic>& ServiceRestaurantCritic::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<ServiceRestaurantCritic>();
}

// Validate reports problems under "/fields/" plus these same keys, so a renamed key must be
// changed in both places.
void ServiceRestaurantCritic::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_maxRestaurantNodeLevel", _maxRestaurantNodeLevel);
    v.Field("_criticPrefab", _criticPrefab);
    v.Field("_restaurantLevelNode", _restaurantLevelNode);
    v.Field("_cafeData", _cafeData);
    v.Field("_levelsMapCameraPosition", _levelsMapCameraPosition);
    v.Field("_cameraStateDelay", _cameraStateDelay);
    v.Field("_upgradeRestaurantNodeDelay", _upgradeRestaurantNodeDelay);
    v.Field("_showRewardWindowDelay", _showRewardWindowDelay);
    v.Field("_lastOrderTitle", _lastOrderTitle);
    v.Field("_orderTitles", _orderTitles);
    v.Field("_levels", _levels);
    v.Field("_actionHandler", _actionHandler);
    v.Field("_spawnPoints", _spawnPoints);
    v.Field("_criticCells", _criticCells);
}

void ServiceRestaurantCritic::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("InProgress", InProgress);
    v.Property("IsTutorialMode", IsTutorialMode);
    v.Property("IsMissionCompleted", IsMissionCompleted);
    v.Property("CriticSpawned", CriticSpawned);
}

// Throws at the first problem, so content with several faults reports them one at a time. A
// level's own problem is reported with its index in the path.
void ServiceRestaurantCritic::Validate() const {
    const std::string where = "ServiceRestaurantCritic on " + gameObject().name();
    if (_levels.empty()) throw engine::ContentError(where, "/fields/_levels", "the critic needs at least one level");
    for (size_t i = 0; i < _levels.size(); ++i)
        if (std::string problem = _levels[i].Problem(); !problem.empty())
            throw engine::ContentError(where, "/fields/_levels/" + std::to_string(i), problem);
    if (!_node) throw engine::ContentError(where, "/fields/_node", "the critic needs its unlock node");
    if (!_criticPrefab) throw engine::ContentError(where, "/fields/_criticPrefab", "the critic needs its template");
}

// Validation comes before Attach, so a service with bad content throws before it can be found
// through the container.
void ServiceRestaurantCritic::Awake() {
    Validate();
    const LevelsMap::CafeData* cafe = CafeData();
    // A mismatch only warns, but it matters: RestaurantLevel reads the cafe's prestige node while
    // UpgradeRestaurant raises RestaurantLevelNode, so with two different nodes a raise would not
    // move the critic on to the next row.
    if (!cafe || cafe->PrestigeNode() != RestaurantLevelNode())
        engine::Log::Warning("The critic raises another node than its restaurant's prestige node", this);
    Container().Attach(this);
    if (UiCriticButtonModel* button = UiCriticButtonModel::Container().Resolve(true).Get())
        button->Service.SetValue(engine::Ref<ServiceRestaurantCritic>(this));
}

// One critic is out at a time (a new invitation ends the current visit first): its copy is made
// with the scene, so no visit copies the template.
void ServiceRestaurantCritic::Start() { ::Core::Pooling::PrefabPool<CriticModel>::Instance(*_criticPrefab).Reserve(1); }

// Takes the largest count over all levels, not the current one; 0 when there are no levels.
int32_t ServiceRestaurantCritic::MaxOrdersCount() const {
    int32_t most = 0;
    for (const CriticLevel& level : _levels) most = std::max(most, level.OrdersCount());
    return most;
}

void ServiceRestaurantCritic::OnDestroy() {
    // A reward still owed is paid first, while this service is still attached.
    FinishClaim();
    // The button is cleared only if it still points here, so a service that has since put itself
    // there keeps its place.
    if (UiCriticButtonModel* button = UiCriticButtonModel::Container().Resolve(true).Get();
        button && button->Service.Value().Get() == this)
        button->Service.SetValue(engine::Ref<ServiceRestaurantCritic>());
    Container().Detach(this);
    AViewModel::OnDestroy();
}

RechargeableActions::RechargeableActionDefinition* ServiceRestaurantCritic::ActionDefinition() const {
    const RechargeableActions::RechargeableActionHandler* handler = _actionHandler.Get();
    return handler ? handler->ActionDefinition() : nullptr;
}

// Without a handler or a definition there is no cooldown, so such a critic is held back only by
// its unlock node.
bool ServiceRestaurantCritic::InCooldown() const {
    const RechargeableActions::RechargeableActionDefinition* definition = ActionDefinition();
    return definition && definition->InCooldown.Value();
}

bool ServiceRestaurantCritic::IsSpawnAvailable() const { return _node && _node->Unlocked.Value() && !InCooldown(); }

bool ServiceRestaurantCritic::TrySpawnCritic() { return IsSpawnAvailable() && SpawnCritic(); }

// Does not look at the unlock node or the cooldown; TrySpawnCritic does that. Both candidate lists
// are built before anything changes, so a refusal returns false and leaves the current visit
// running.
bool ServiceRestaurantCritic::SpawnCritic() {
    std::vector<VisualNpc::ProgressionSpawnPoint*> points;
    // A point without a node is skipped, even if it would count as unlocked.
    for (const auto& point : _spawnPoints)
        if (VisualNpc::ProgressionSpawnPoint* p = point.Get(); p && p->Node() && p->IsUnlocked()) points.push_back(p);
    CriticModel* current = CurrentCritic.Value().Get();
    std::vector<CriticCell*> tables;
    for (const auto& cell : _criticCells) {
        CriticCell* table = cell.Get();
        Navigation::UnitCell* unit = table ? table->Cell() : nullptr;
        if (!unit || !table->IsUnlocked()) continue;
        // The current critic's own table counts as available because that visit is about to end.
        // With a single table, a new invitation would otherwise be refused during a visit.
        if (unit->IsEmpty() || (current && unit->Unit() == &current->Tf())) tables.push_back(table);
    }
    if (points.empty() || tables.empty()) {
        engine::Log::Warning(points.empty() ? "The critic has no unlocked spawn point" : "The critic has no free table", this);
        return false;
    }
    DestroyCritic();
    InProgress.SetValue(true);
    VisualNpc::ProgressionSpawnPoint* point = ::Core::Utils::Helper::GetRandomItem(points);
    const engine::Transform& at = point->transform();
    CriticModel& critic = ::Core::Pooling::PrefabPool<CriticModel>::Instance(*_criticPrefab).Spawn(at.position(), at.rotation());
    critic.Template.Reset(_criticPrefab.Get());
    // The old critic's table is free again by now and may be drawn.
    std::vector<CriticCell*> free;
    for (CriticCell* table : tables)
        if (table->Cell()->IsEmpty()) free.push_back(table);
    // The list of tables is known to hold at least one entry here, so falling back to it keeps the
    // draw from running on an empty list.
    CriticCell* table = ::Core::Utils::Helper::GetRandomItem(free.empty() ? tables : free);
    // The level pointer is not null because Validate refuses an empty _levels. Init runs before
    // CurrentCritic is set, so observers of that value get a critic that already has its table and
    // level.
    critic.Init(*table, *GetCriticLevel());
    CurrentCritic.SetValue(engine::Ref<CriticModel>(&critic));
    if (engine::Log::Enabled(engine::LogLevel::Info)) engine::Log::Info("Critic spawned at " + table->gameObject().name());
    OnCriticSpawned(critic);
    return true;
}

void ServiceRestaurantCritic::OnCriticSpawned(CriticModel& critic) {
    IsMissionCompleted.SetValue(false);
    // This is the same definition InCooldown reads; without one, the visit is simply not reported.
    if (RechargeableActions::RechargeableActionDefinition* definition = ActionDefinition()) definition->Performed.Emit();
    if (LevelsMap::LevelsMapModel* map = LevelsMap::LevelsMapModel::Container().Resolve(true).Get(); map && map->Visible.Value())
        map->Hide();
    if (UiCriticResultWindowModel* result = UiCriticResultWindowModel::Container().Resolve(true).Get(); result && result->Visible.Value())
        result->Visible.SetValue(false);
    if (LevelsMap::UiCafeWindowModel* window = LevelsMap::UiCafeWindowModel::Container().Resolve(true).Get())
        window->Visible.SetValue(false);
    critic.PlayCameraState(_cameraStateDelay);
    // Emitted last, so listeners run after the windows have been told to close and the camera cue
    // has been requested.
    CriticSpawned.Emit();
}

void ServiceRestaurantCritic::DestroyCritic() {
    CriticModel* critic = CurrentCritic.Value().Get();
    if (!critic) return;
    // A visit cut short goes back to the pool as one that ran to its end: what it still waits
    // for (its camera cue, the bubble's wait) belongs to the ended visit and does nothing in the
    // next one.
    critic->StateMachine.SetState<States::DestroyCriticState>();
    // Cleared only after the state change, so CurrentCritic still names the critic when the
    // destroy state is entered.
    CurrentCritic.SetValue(engine::Ref<CriticModel>());
}

// Gives 0 without a cafe or a prestige node, which selects the first row.
int32_t ServiceRestaurantCritic::RestaurantLevel() const {
    const LevelsMap::CafeData* cafe = CafeData();
    const Progression::ProgressionNode* node = cafe ? cafe->PrestigeNode() : nullptr;
    return node ? node->Progress.Value() : 0;
}

const CriticLevel* ServiceRestaurantCritic::GetCriticLevel(int32_t offset) const {
    if (_levels.empty()) return nullptr;
    // Progress is used directly as the index and held within the table: with three levels,
    // progress 5 gives row 2, and progress 0 with offset -1 gives row 0. The sum is made in 64
    // bits so that a large offset cannot overflow.
    const int64_t index = std::clamp<int64_t>(static_cast<int64_t>(RestaurantLevel()) + offset, 0,
                                              static_cast<int64_t>(_levels.size()) - 1);
    return &_levels[static_cast<size_t>(index)];
}

Looting::LootEntry ServiceRestaurantCritic::CurrentReward() const {
    const CriticLevel* level = GetCriticLevel();
    return level ? level->Reward() : Looting::LootEntry();
}

bool ServiceRestaurantCritic::IsMaxLevelReached() const {
    const Progression::ProgressionNode* node = RestaurantLevelNode();
    return node && node->Progress.Value() >= _maxRestaurantNodeLevel;
}

// The verdict is only logged; the window opens whatever it is, and even without a critic.
void ServiceRestaurantCritic::ShowResultWindow() {
    // The verdict line is built only when info lines are kept.
    if (const CriticModel* critic = CurrentCritic.Value().Get(); critic && engine::Log::Enabled(engine::LogLevel::Info)) {
        const CriticOrderList& orders = critic->AllOrders.Value();
        const bool allCompleted = std::ranges::all_of(orders, [](const auto& o) { return o->IsCompleted.Value(); });
        int64_t total = 0;
        for (const auto& order : orders) total += order->Rating.Value();
        // Stars are judged over the whole visit, not per order: with a minimum of 3 and four
        // orders, 12 are required, so ratings of 5, 2, 3 and 2 succeed. One unfinished order makes
        // it "time over" whatever the total, and a visit without orders counts as 0/0, a success.
        const int64_t required = static_cast<int64_t>(critic->Level.MinRating()) * static_cast<int64_t>(orders.size());
        const std::string stars = std::to_string(total) + "/" + std::to_string(required);
        engine::Log::Info(!allCompleted          ? std::string("Critic visit: time over")
                          : total >= required ? "Critic visit: success " + stars
                                              : "Critic visit: failure " + stars);
    }
    if (UiCriticResultWindowModel* result = UiCriticResultWindowModel::Container().Resolve().Get()) result->Visible.SetValue(true);
}

void ServiceRestaurantCritic::UpgradeRestaurant() {
    // Cleared before paying, so a FinishClaim that runs during or after the payout does not pay
    // again.
    _claimOwed = false;
    // Read before the node is raised: at progress 1 the reward is that of row 1, and after a raise
    // to 2 the same call would give row 2's.
    const Looting::LootEntry reward = CurrentReward();
    if (const Looting::LootableDefinition* currency = reward.type.Get())
        Looting::ServiceInventory::Container.Resolve()->Receive(*currency, reward.amount, Looting::LootTransactionReason::Other);
    if (Progression::ProgressionNode* node = RestaurantLevelNode()) node->Upgrade(false);
}

void ServiceRestaurantCritic::FinishClaim() {
    if (_claimOwed) UpgradeRestaurant();
}

// Growth in percent: 200 to 250 gives 25, 200 to 150 gives -25. A previous capacity of zero or
// less gives 0 and avoids the division.
int32_t ServiceRestaurantCritic::IncomePercent(int32_t previousCapacity, int32_t currentCapacity) {
    if (previousCapacity <= 0) return 0;
    const float percent = static_cast<float>(currentCapacity) / static_cast<float>(previousCapacity) * 100.0f - 100.0f;
    // In the default rounding mode halves go to the even number, so 8 to 9, which is 12.5 percent,
    // gives 12.
    const double rounded = std::nearbyint(static_cast<double>(percent));
    constexpr double kMax = std::numeric_limits<int32_t>::max();
    constexpr double kMin = std::numeric_limits<int32_t>::min();
    // Clamped before the cast, because converting a double outside the int32_t range is undefined;
    // 1 to 2147483647 would be far beyond it.
    return static_cast<int32_t>(std::clamp(rounded, kMin, kMax));
}

// Progress and income are read as they stand at the call, so the raised level appears only once
// the upgrade is done. The row is passed in because GetCriticLevel may by then pick the next one.
void ServiceRestaurantCritic::ShowRewardWindow(const CriticLevel& level) {
    const LevelsMap::CafeData* cafe = CafeData();
    const Progression::ProgressionNode* node = RestaurantLevelNode();
    const int32_t newLevel = node ? node->Progress.Value() : 0;
    const int32_t percent =
        cafe ? IncomePercent(cafe->GetPreviousPassiveIncomeData().capacity, cafe->GetPassiveIncomeData().capacity) : 0;
    UiCriticRewardWindowModel* window = UiCriticRewardWindowModel::Container().Resolve().Get();
    // The data is set before the window is shown, so it does not open with the previous claim's
    // content.
    window->Data.SetValue(CriticRewardData{newLevel, percent, engine::Ref<engine::Sprite>(level.NewVisualIcon()),
                                           engine::Ref<engine::Sprite>(level.NewDesignIcon()), level.Reward()});
    window->Visible.SetValue(true);
}

std::string ServiceRestaurantCritic::GetOrderTitle(int32_t index) const {
    const CriticModel* critic = CurrentCritic.Value().Get();
    const int64_t count = critic ? static_cast<int64_t>(critic->AllOrders.Value().size()) : 0;
    // The last order has its own title: of three orders, indexes 0 and 1 use _orderTitles and 2
    // uses _lastOrderTitle. A single order, or index 0 without a critic, also gets the last title.
    // The count comes from AllOrders, so that list must be complete before titles are asked for.
    if (index >= count - 1) return _lastOrderTitle;
    return ::Core::Utils::Helper::ElementAtClamped(_orderTitles, index);
}

}  // namespace Modules::RestaurantCritic
