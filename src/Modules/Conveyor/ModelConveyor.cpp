/*
 * Runs a conveyor line: takes items from the source tray, carries them along branch splines past
 * their stations, and puts them into each branch's result batch. Update eases the belt speed,
 * refreshes the per-branch lengths and boosts, advances every entry and only then tries to spawn,
 * so a new item first moves on the next frame. Advance hands an item that has passed the end to
 * Finish. Entries point into the branch list, and their index in it also selects the cached
 * values, so that list must not be reallocated while items are on the belt.
 */
#include "Modules/Conveyor/ModelConveyor.h"

#include <algorithm>
#include <stdexcept>

#include "Modules/LevelsMap/LevelsMapModel.h"
#include "Modules/Looting/LootableDefinition.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Conveyor::ModelConveyor, "ModelConveyor");

namespace Modules::Conveyor {

using Stacking::Core::StackableUpgradeType;
using Stacking::Core::VMStackable;

namespace {
// Gives zero for a table without a node instead of reading it, so a line with no speed table
// stands still.
template <class T>
T TableValue(const Progression::ProgressionTable<T>& table) {
    return table.node.Get() ? table.Value() : T{};
}
}  // namespace

void ModelConveyor::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("spawnCooldown", spawnCooldown);
    v.Field("branches", branches);
    v.Field("itemsFold", itemsFold);
    v.Field("src", src);
    v.Field("speed", speed);
    v.Field("capacity", capacity);
}

void ModelConveyor::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMNodeProvider::Properties(v);
    v.Property("IsWorking", IsWorking);
    v.Property("ScrollingSpeed", ScrollingSpeed);
    v.Property("EntryFinished", EntryFinished);
    v.Property("ConveyorUpgradeFeedback", ConveyorUpgradeFeedback);
    v.Property("ConveyorUpgraded", ConveyorUpgraded());
}

void ModelConveyor::Awake() {
    Entries.reserve(32);
    _branchLengths.assign(branches.size(), 0.0f);
    _branchBoosts.assign(branches.size(), 1.0f);
    _refusalWarned.assign(branches.size(), 0);
    if (auto* level = capacity.NodeProgress()) level->AddListener<&ModelConveyor::OnCapacityLevel>(this);
}

void ModelConveyor::OnDestroy() {
    if (auto* level = capacity.NodeProgress()) level->RemoveListener<&ModelConveyor::OnCapacityLevel>(this);
}

// The new level is ignored as an argument because the capacity comes from the table. The source
// tray and all result batches get the same value.
void ModelConveyor::OnCapacityLevel(const int32_t&) {
    const int32_t value = capacity.Value();
    if (auto* input = src.Get()) input->Capacity.SetValue(value);
    for (auto& branch : branches)
        if (auto* batch = branch.resultBatch.Get()) batch->Capacity.SetValue(value);
}

LevelsMap::LevelsMapModel* ModelConveyor::LevelsMapModel() const {
    return LevelsMap::LevelsMapModel::Container().Resolve(true).Get();
}

void ModelConveyor::Update() {
    const Progression::ProgressionNode* n = node.Get();
    // Below level 1 the whole line pauses: entries already on the belt stay where they are and
    // nothing spawns.
    if (!n || n->Progress.Value() < 1) return;
    const float dt = engine::Time::deltaTime();
    IsWorking.SetValue(!Entries.empty());
    const float target = IsWorking.Value() ? TableValue(speed) : 0.0f;
    const float scrolling = ScrollingSpeed.Value();
    // Closes a share of the gap each frame: with a 0.02 s frame it is 0.2, so from 0 towards 2 the
    // speed goes 0.4, then 0.72. An emptied belt slows down the same way.
    ScrollingSpeed.SetValue(scrolling + (target - scrolling) * std::clamp(dt * 10.0f, 0.0f, 1.0f));

    // Advance and Finish index these arrays by branch without a bounds check, so the sizes must
    // match before the walk.
    if (_branchLengths.size() != branches.size()) {  // branches changed after creation
        _branchLengths.resize(branches.size(), 0.0f);
        _branchBoosts.resize(branches.size(), 1.0f);
        _refusalWarned.resize(branches.size(), 0);
    }
    // A spline's length costs a walk of its curves, a boost a walk of the stations: once per
    // branch per frame.
    for (size_t b = 0; b < branches.size(); ++b) {
        const engine::SplineContainer* path = branches[b].path.Get();
        _branchLengths[b] = path ? path->CalculateLength() : 0.0f;
        _branchBoosts[b] = branches[b].BoostSpeed();
    }
    // Entries finishing during the walk are dropped in place, so every other entry still moves
    // exactly once.
    const size_t count = Entries.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        if (Advance(Entries[i], dt)) continue;
        // With entries A, B, C and B finishing, C is copied into slot 1, `kept` ends at 2 and slot
        // 2 is erased. The order on the belt is preserved.
        if (kept != i) Entries[kept] = Entries[i];
        ++kept;
    }
    Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(kept), Entries.begin() + static_cast<std::ptrdiff_t>(count));
    SpawnStep();
}

// Returns true when the entry is to be dropped, either because the item reached the end or because
// it no longer exists; in the latter case Finish is not called.
bool ModelConveyor::Advance(ConveyorEntry& entry, float dt) {
    VMStackable* item = entry.Stackable.Get();
    if (!item) return true;
    ConveyorBranch& branch = *entry.Branch;
    // Reset before the stations run, since each one only lowers or raises the factor while it
    // works. An item that has left every hitbox thus returns to full speed.
    item->SpeedMultiplier = 1.0f;
    for (const auto& upgrader : branch.upgraders)
        if (AStackableUpgrader* u = upgrader.Get()) u->Tick(*item, entry.Position);
    const auto index = static_cast<size_t>(entry.Branch - branches.data());
    // Dividing by length turns world speed into normalized progress: speed 2, length 10, a 0.02 s
    // frame, item factor 0.5 and boost 1.1 give 2 / 10 * 0.02 * 0.5 * 1.1 = 0.0022.
    const float length = _branchLengths[index];
    // A branch of no length has nowhere to carry the item: it is at the end at once.
    if (length > 0.0f)
        entry.Progress += ScrollingSpeed.Value() / length * dt * item->SpeedMultiplier * _branchBoosts[index];
    else
        entry.Progress = 2.0f;
    if (const engine::SplineContainer* path = branch.path.Get()) {
        // Progress may overshoot, for example to 1.03; the clamp puts the item exactly on the end
        // point for its last step.
        entry.Position = path->EvaluatePosition(std::clamp(entry.Progress, 0.0f, 1.0f));
        item->transform().SetPosition(entry.Position);
    }
    if (entry.Progress <= 1.0f) return false;
    Finish(entry, *item);
    return true;
}

void ModelConveyor::Finish(ConveyorEntry& entry, VMStackable& item) {
    ConveyorBranch& branch = *entry.Branch;
    // Channels are completed before CanAppend is asked, so both the check and the batch see the
    // finished item.
    for (const auto& upgrader : branch.upgraders)
        if (AStackableUpgrader* u = upgrader.Get()) u->Forward(item);
    auto* result = branch.resultBatch.Get();
    if (!result || !result->CanAppend(item)) {
        const size_t index = static_cast<size_t>(entry.Branch - branches.data());
        if (!_refusalWarned[index]) {
            _refusalWarned[index] = 1;
            engine::Log::Warning("ModelConveyor " + gameObject().name() + ": branch " + std::to_string(index) +
                                     " has no result batch that takes its items; they go back to their pool. "
                                     "Allow the item types (and their seasoning) in the branch's resultBatch.",
                                 this);
        }
        // A refused item neither raises the bake counter nor emits EntryFinished.
        item.Remove();
        return;
    }
    // The counter and the batch are updated before the event, so its listeners find both already
    // changed.
    if (Progression::ProgressionNode* counter = branch.bakeCounter.Get()) counter->Upgrade(false);
    result->Append(item);
    EntryFinished.Emit();
}

void ModelConveyor::SpawnStep() {
    // Only a successful spawn moves this time forward. After a failed attempt the next frame tries
    // again, with the next branch.
    if (engine::Time::time() < static_cast<double>(SpawnReadyTime)) return;
    if (branches.empty()) return;
    // Steps before the checks, so a locked or full branch costs one frame and cannot hold up the
    // others. With three branches, 2 is followed by 0.
    branchStepper = (branchStepper + 1) % static_cast<int32_t>(branches.size());
    ConveyorBranch& branch = branches[static_cast<size_t>(branchStepper)];
    auto* result = branch.resultBatch.Get();
    if (!branch.IsUnlocked() || !result || result->IsFull.Value()) return;
    // Written before the pop, so the price is refreshed even when the tray is empty.
    if (engine::Text* label = branch.costLabel.Get()) label->SetText(ProductCostText(branch));
    auto* input = src.Get();
    VMStackable* item = nullptr;
    // Popping is the last condition, so an item that leaves the tray is always placed on the belt.
    if (!input || !input->TryPop(item)) return;
    // Still flying into the tray: that flight ends as a new one would end it; the belt places it.
    item->EndFlight();
    const engine::SplineContainer* path = branch.path.Get();
    const glm::vec3 start = path ? path->EvaluatePosition(0.0f) : item->transform().position();
    item->transform().SetPosition(start);
    item->Clear();
    item->IsFold.SetValue(itemsFold);
    Entries.emplace_back(*item, branch);
    Entries.back().Position = start;
    SpawnReadyTime = static_cast<float>(engine::Time::time()) + spawnCooldown;
}

// Prices the first allowed type of the result batch and throws if that type or its prefab is
// absent. Each station above level 0 adds the cost of its channel, so two Upgrade1 stations with
// cost1 = 5 give 10.
int32_t ModelConveyor::ProductCost(const ConveyorBranch& branch) const {
    const auto* result = branch.resultBatch.Get();
    const Stacking::Core::StackableDefinition* type =
        result && !result->allowed.empty() ? result->allowed.front().Get() : nullptr;
    const VMStackable* prefab = type ? type->prefab.Get() : nullptr;
    if (!prefab) throw std::runtime_error(CostError);
    int32_t sum = 0;
    for (const auto& upgrader : branch.upgraders) {
        const AStackableUpgrader* u = upgrader.Get();
        if (!u || u->Level() <= 0) continue;
        switch (u->upgradeType) {
            case StackableUpgradeType::Upgrade1: sum += prefab->cost1; break;
            case StackableUpgradeType::Upgrade2: sum += prefab->cost2; break;
            case StackableUpgradeType::Upgrade3: sum += prefab->cost3; break;
            case StackableUpgradeType::Upgrade4: sum += prefab->cost4; break;
        }
    }
    return sum;
}

std::string ModelConveyor::ProductCostText(const ConveyorBranch& branch) {
    const int32_t cost = ProductCost(branch);
    // Read at every write: the map may pick its restaurant after this line's first frame.
    const LevelsMap::LevelsMapModel* map = LevelsMapModel();
    const Looting::LootableDefinition* currency = map ? map->CurrentCurrency() : nullptr;
    moneyIconName = currency ? currency->RichTextIcon() : std::string();
    // Without a currency icon only the number is shown, for example "12".
    if (moneyIconName.empty()) return engine::Format("{0}", cost);
    return engine::Format(CostFormat, cost, moneyIconName);
}

}  // namespace Modules::Conveyor
