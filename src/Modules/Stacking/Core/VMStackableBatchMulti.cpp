/*
 * Keeps the items of a grid container together with the place each one holds, and publishes their
 * count as label, full and empty flags. Append reserves a place, lists the item and starts its
 * flight; FlightEnded later settles PendingAmount. Extraction searches from the back of the list.
 * Items and Places are parallel lists and must change together, with Amount set afterwards,
 * because its listeners refresh the label.
 */
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

#include <stdexcept>

#include "Core/Utils/Helper.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::VMStackableBatchMulti, "VMStackableBatchMulti");

namespace Modules::Stacking::Core {

void VMStackableBatchMulti::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("allowed", allowed);
    v.Field("allowedUpgrade", allowedUpgrade);
    v.Field("anchor", anchor);
    v.Field("size", size);
    v.Field("table", table);
    v.Field("denyConcurrentUse", denyConcurrentUse);
    v.Field("foldItems", foldItems);
}

void VMStackableBatchMulti::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Capacity", Capacity);
    v.Property("Amount", Amount);
    v.Property("IsFull", IsFull);
    v.Property("IsEmpty", IsEmpty);
    v.Property("Label", Label);
    v.Property("Bounce", Bounce);
    v.Property("OnPush", OnPush);
}

void VMStackableBatchMulti::Awake() {
    Items.reserve(16);
    Places.reserve(16);
    // One more than the lists, since ArrivalPlace needs a slot beyond the number of items.
    _taken.reserve(17);
    Amount.AddListener<&VMStackableBatchMulti::RefreshLabel>(this);
    Capacity.AddListener<&VMStackableBatchMulti::RefreshLabel>(this);
}

void VMStackableBatchMulti::OnDestroy() {
    Amount.RemoveListener<&VMStackableBatchMulti::RefreshLabel>(this);
    Capacity.RemoveListener<&VMStackableBatchMulti::RefreshLabel>(this);
    // Runs after the listeners are gone, so emptying the batch no longer refreshes the label.
    Clear();
}

// Listens to both Amount and Capacity and reads both afresh, ignoring the argument, which may be
// either. At 0 of 0 the batch is empty and full at once.
void VMStackableBatchMulti::RefreshLabel(const int32_t&) {
    const int32_t amount = Amount.Value();
    const int32_t capacity = Capacity.Value();
    IsEmpty.SetValue(amount <= 0);
    IsFull.SetValue(amount >= capacity);
    // The text is formatted into the label's own string, so Touch has to follow the edit.
    std::string& label = Label.MutableValue();
    engine::FormatTo(label, "{0}/{1}", amount, capacity);
    Label.Touch();
    Bounce.Emit();
}

engine::Transform& VMStackableBatchMulti::Anchor() {
    if (engine::Transform* a = anchor.Get()) return *a;
    return transform();
}

// Checks type and Upgrade1 only; fullness is a separate question, answered by TakesTransfers.
bool VMStackableBatchMulti::CanAppend(const VMStackable& stackable) const {
    const StackableDefinition* type = stackable.Definition.Get();
    if (!type) return false;
    bool found = false;
    for (const auto& a : allowed)
        if (a.Get() == type) {
            found = true;
            break;
        }
    return found && allowedUpgrade.Contains(stackable.Upgrade1.Value());
}

int VMStackableBatchMulti::ArrivalPlace() {
    // N items hold at most N different places, so among N + 1 slots one is free and the search
    // below must stop. Places {0, 2} mark slots 0 and 2 of three, giving place 1; a place beyond
    // the slots cannot affect the answer and is skipped.
    _taken.assign(Places.size() + 1, 0);
    for (const int32_t p : Places)
        if (p >= 0 && static_cast<size_t>(p) < _taken.size()) _taken[static_cast<size_t>(p)] = 1;
    size_t place = 0;
    while (_taken[place]) ++place;
    return static_cast<int>(place);
}

void VMStackableBatchMulti::Append(VMStackable& stackable) {
    const StackableDefinition* type = stackable.Definition.Get();
    bool found = false;
    for (const auto& a : allowed)
        if (type && a.Get() == type) {
            found = true;
            break;
        }
    // Thrown before anything changes, so a refused item keeps its flight and the batch its counts.
    if (!found) throw std::invalid_argument(WrongTypeError);
    // Settles the previous receiver first; if that is this batch, its old pending count is gone
    // before the new one is added.
    stackable.EndFlight();
    // Raised before Amount changes, so a listener that tries to extract at once already meets the
    // denyConcurrentUse rule.
    ++PendingAmount;
    // Must be asked before the item is listed: the carousel's override returns the current Amount,
    // which is the index the new item is about to get.
    const int place = ArrivalPlace();
    glm::vec3 position, tangent, normal;
    GridPos(place, position, tangent, normal);
    const glm::vec3 euler = Anchor().eulerAngles() + glm::vec3(0, static_cast<float>(engine::Random::Range(-5, 5)), 0);
    Items.push_back(engine::Ref<VMStackable>(&stackable));
    Places.push_back(place);
    Amount.SetValue(static_cast<int32_t>(Items.size()));
    stackable.IsFold.SetValue(foldItems);
    stackable.FlyToBatch(*this, position, euler);
}

void VMStackableBatchMulti::FlightEnded() {
    // Lowered before OnPush, so listeners see the flight as finished.
    --PendingAmount;
    OnPush.Emit();
}

bool VMStackableBatchMulti::Extractable() const {
    if (Amount.Value() <= 0) return false;
    // With denyConcurrentUse a single item in flight blocks the extraction of all items, including
    // those that have landed.
    return !denyConcurrentUse || PendingAmount <= 0;
}

// Erasing keeps the order of the rest, on which last in, first out relies. PendingAmount is left
// alone: an item taken out in flight stays counted until FlightEnded.
void VMStackableBatchMulti::ExtractAt(size_t index) {
    Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(index));
    Places.erase(Places.begin() + static_cast<std::ptrdiff_t>(index));
    Amount.SetValue(static_cast<int32_t>(Items.size()));
}

bool VMStackableBatchMulti::TryExtractQuery(const Filter& filter, VMStackable*& result) {
    result = nullptr;
    if (!Extractable()) return false;
    // Counts down without an unsigned wrap: size 3 visits 2, 1, 0 and size 0 visits nothing. Dead
    // references are skipped, and an empty filter accepts any live item.
    for (size_t i = Items.size(); i-- > 0;) {
        VMStackable* item = Items[i].Get();
        if (!item || (filter && !filter(*item))) continue;
        ExtractAt(i);
        result = item;
        return true;
    }
    return false;
}

bool VMStackableBatchMulti::TryExtract(const VMStackable& item) {
    if (!Extractable()) return false;
    // A live item's life anchor is its own: an entry holding it is a reference to it.
    const auto& anchor = item.LifeAnchor();
    for (size_t i = Items.size(); i-- > 0;)
        if (Items[i].Anchor() == anchor) {
            ExtractAt(i);
            return true;
        }
    return false;
}

bool VMStackableBatchMulti::TryPop(VMStackable*& result) {
    return TryExtractQuery([](VMStackable&) { return true; }, result);
}

StackableDefinition* VMStackableBatchMulti::DrawType() {
    if (allowed.empty()) {
        if (!_warned)
            engine::Log::Warning("VMStackableBatchMulti on " + gameObject().name() + " allows no item type; nothing is spawned.", this);
        _warned = true;
        return nullptr;
    }
    return ::Core::Utils::Helper::GetRandomItem(allowed).Get();
}

VMStackable* VMStackableBatchMulti::Spawn(const engine::Transform& spawnPosition) {
    StackableDefinition* type = DrawType();
    if (!type) return nullptr;
    VMStackable* item = type->Spawn();
    if (!item) return nullptr;
    // The spawn point is applied before Append, which starts the flight into the batch.
    item->Init(spawnPosition);
    Append(*item);
    return item;
}

// Counts the live items per type and draws at random among the types with the highest count. Types
// A, A, B, B, C count 2, 2, 1, so the draw is between A and B.
StackableDefinition* VMStackableBatchMulti::FindModalDefinition() const {
    if (Items.empty()) return nullptr;
    // Reused tables: workers ask every source this every frame they search.
    auto& counts = _modalCounts;
    auto& tied = _modalTied;
    counts.clear();
    tied.clear();
    for (const auto& ref : Items) {
        const VMStackable* item = ref.Get();
        StackableDefinition* type = item ? item->Definition.Get() : nullptr;
        if (!type) continue;
        bool counted = false;
        for (auto& [t, n] : counts)
            if (t == type) {
                ++n;
                counted = true;
            }
        if (!counted) counts.emplace_back(type, 1);
    }
    int best = 0;
    for (const auto& entry : counts) best = std::max(best, entry.second);
    for (const auto& [t, n] : counts)
        if (n == best) tied.push_back(t);
    return ::Core::Utils::Helper::GetRandomItem(tied);
}

void VMStackableBatchMulti::Clear() {
    while (!Items.empty()) {
        // The item leaves both lists before Remove, which ends a running flight and so can call
        // back into this batch. Amount is set once after the loop and shows the old count until
        // then.
        engine::Ref<VMStackable> item = Items.back();
        Items.pop_back();
        Places.pop_back();
        if (VMStackable* i = item.Get()) i->Remove();
    }
    Amount.SetValue(0);
}

bool VMStackableBatchMulti::GridPos(int index, glm::vec3& position, glm::vec3& tangent, glm::vec3& normal) {
    // A table entry of 0 or less counts as 1, which keeps the divisions below valid.
    const int x = std::max(1, table.x);
    const int y = std::max(1, table.y);
    const int q = index / x;
    const int c = index % x;
    const int h = q / y;
    const int r = q % y;
    // Columns run along z, rows along x and layers along y, with each layer centred on the anchor.
    // In a 2 by 2 table index 5 is column 1, row 0, layer 1, so the offset is (-0.5, 1, 0.5)
    // before size is applied.
    const glm::vec3 offset(static_cast<float>(r) - static_cast<float>(y - 1) / 2.0f, static_cast<float>(h),
                           static_cast<float>(c) - static_cast<float>(x - 1) / 2.0f);
    engine::Transform& a = Anchor();
    // Only the anchor's position and rotation count; its scale does not stretch the grid.
    position = a.position() + a.rotation() * (offset * glm::vec3(size.x, size.y, size.z));
    tangent = a.forward();
    normal = a.up();
    return true;
}

}  // namespace Modules::Stacking::Core
