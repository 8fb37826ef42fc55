/*
 * Keeps a carried column of items and the hinge joints that hold it up. Append reserves an item's
 * weight and starts its flight; the item later calls Land, which moves that weight from pending to
 * landed, or FlightEnded, which just drops it. Extraction and Clear take landed items out at once,
 * while the joints follow later: LateUpdate settles visibility, fits the chain to the list, then
 * copies joint poses to items. Between those passes Chain and Items may differ in length, so code
 * that indexes both must clamp.
 */
#include "Modules/Stacking/Core/VMStack.h"

#include <cmath>

#include "Core/Haptic/ServiceZelHaptic.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Stacking/Core/AreaHideStack.h"
#include "Modules/Stacking/Core/WorldPose.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::VMStack, "VMStack");

namespace Modules::Stacking::Core {

void VMStack::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("jointPrefab", jointPrefab);
    v.Field("jointRoot", jointRoot);
    v.Field("vibrate", vibrate);
    v.Field("channelCapacity", channelCapacity);
    v.Field("capacityBooster", capacityBooster);
    v.Field("foldItems", foldItems);
    v.Field("skinSetting", skinSetting);
}

void VMStack::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("IsHolding", IsHolding);
    v.Property("IsHidden", IsHidden);
    v.Property("IsFull", IsFull);
    v.Property("BoosterActive", BoosterActive);
    v.Property("Count", Count);
    v.Property("OnAppend", OnAppend);
    v.Property("OnExtract", OnExtract);
}

void VMStack::Awake() {
    Chain.reserve(16);
    Items.reserve(16);
    // RefreshChain calls Chain.back() without testing for an empty chain, so the root entry must
    // be in place before the first LateUpdate.
    Chain.push_back(jointRoot);
}

void VMStack::OnDestroy() {
    engine::HingeJoint* prefab = jointPrefab.Get();
    for (size_t i = 1; i < Chain.size(); ++i)
        if (engine::HingeJoint* joint = Chain[i].Get(); joint && prefab) ::Core::Pooling::PoolingExt::RemovePoolable(*prefab, joint);
    if (!Chain.empty()) Chain.resize(1);
    Clear();
}

float VMStack::TotalWeight() const {
    // Starting from the pending weight makes several appends in quick succession see each other
    // before any of them has landed.
    float total = _pendingWeight;
    for (const auto& item : Items)
        if (const VMStackable* i = item.Get()) total += i->Weight();
    return total;
}

int32_t VMStack::Capacity() const {
    const float base = channelCapacity.NodeProgress()
                           ? static_cast<float>(channelCapacity.Value())
                           : static_cast<float>(::Core::Utils::Helper::ElementAtClamped(channelCapacity.levels, 0));
    const SkinItemSetting* skin = skinSetting.Get();
    const float addition = skin ? skin->Addition() : 0.0f;
    return static_cast<int32_t>(std::ceil((base + addition) * capacityBooster.Value()));
}

bool VMStack::CanAppend(const VMStackable& stackable) const {
    const float total = TotalWeight();
    // Lets an item heavier than the whole capacity be carried alone. Otherwise the limit is
    // inclusive: at capacity 10 with 8 held, a weight of 2 fits and 3 does not.
    if (total <= 0) return true;
    return total + stackable.Weight() <= static_cast<float>(Capacity());
}

VMStackable* VMStack::TopItem() const { return Items.empty() ? nullptr : Items.back().Get(); }

glm::vec3 VMStack::TopPoint(float offset) const {
    const engine::HingeJoint* j = nullptr;
    if (!Chain.empty()) {
        // The chain is fitted late in the frame, so it can be shorter than the list: with 3 items
        // landed and 1 joint so far, index 2 is clamped to 0, the root.
        const size_t last = Items.empty() ? 0 : Items.size() - 1;
        j = Chain[std::min(last, Chain.size() - 1)].Get();
    }
    if (!j) return transform().position() + transform().up() * offset;
    return j->transform().position() + j->transform().up() * offset;
}

glm::quat VMStack::RootRotation() const {
    const engine::HingeJoint* root = jointRoot.Get();
    return root ? root->transform().rotation() : transform().rotation();
}

int32_t VMStack::CountAny(std::span<const engine::Ref<StackableDefinition>> variants) const {
    int32_t count = 0;
    for (const auto& item : Items) {
        const VMStackable* i = item.Get();
        if (!i) continue;
        for (const auto& variant : variants)
            if (variant == i->Definition) {
                ++count;
                // One match is enough; a kind listed twice in variants must not count the item
                // twice.
                break;
            }
    }
    return count;
}

bool VMStack::ContainsUpgrade(const ::Core::Utils::ComparisonRange<float>& currentUpgradeValues) const {
    for (const auto& item : Items)
        if (const VMStackable* i = item.Get(); i && currentUpgradeValues.Contains(i->Upgrade1.Value())) return true;
    return false;
}

float VMStack::TotalCost() const {
    float total = 0;
    for (const auto& item : Items)
        if (const VMStackable* i = item.Get()) total += static_cast<float>(i->TotalCost());
    return total;
}

void VMStack::Append(VMStackable& stackable) {
    // An item still flying elsewhere gives up its claim there before its weight is reserved here.
    // FlyToStack then records the same weight in the item, so what is added now is exactly what
    // Land or FlightEnded later subtracts.
    stackable.EndFlight();
    _pendingWeight += stackable.Weight();
    stackable.IsFold.SetValue(foldItems);
    stackable.FlyToStack(*this);
}

void VMStack::Land(VMStackable& item, float weight) {
    // The reserved weight goes before the item joins the list; TotalWeight below would otherwise
    // count it both as pending and as landed.
    _pendingWeight -= weight;
    Items.push_back(engine::Ref<VMStackable>(&item));
    Count.SetValue(static_cast<int32_t>(Items.size()));
    OnAppend.Emit();
    IsFull.SetValue(TotalWeight() >= static_cast<float>(Capacity()));
    if (vibrate) {
        auto haptic = ::Core::Haptic::ServiceZelHaptic::Container.Resolve(true);
        if (auto* service = haptic.Get()) service->Pattern(::Core::Haptic::HapticPattern::Light);
    }
}

bool VMStack::TryExtractQuery(const Query& query, VMStackable*& result) {
    result = nullptr;
    if (!query || Items.empty()) return false;
    // Searches from the top down. The decrement sits in the test so the unsigned index ends after
    // 0: 3 items are visited as 2, 1, 0. Taking one from the middle shifts those above down a
    // place, and they move to their new joints in the next visible LateUpdate.
    for (size_t i = Items.size(); i-- > 0;) {
        VMStackable* item = Items[i].Get();
        if (!item || !query(*item)) continue;
        Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
        result = item;
        Count.SetValue(static_cast<int32_t>(Items.size()));
        IsFull.SetValue(false);
        OnExtract.Emit();
        return true;
    }
    return false;
}

bool VMStack::TryExtractAny(std::span<const engine::Ref<StackableDefinition>> variants, VMStackable*& result) {
    return TryExtractQuery(
        [variants](VMStackable& item) {
            for (const auto& variant : variants)
                if (variant == item.Definition) return true;
            return false;
        },
        result);
}

// Empties the landed items only. Those in flight are not in the list and keep their pending weight
// until their own flight ends.
void VMStack::Clear() {
    // Items leave the list before they go, so nothing reads a returned item as landed.
    while (!Items.empty()) {
        engine::Ref<VMStackable> item = Items.back();
        Items.pop_back();
        if (VMStackable* i = item.Get()) i->Remove();
    }
    Count.SetValue(0);
    IsFull.SetValue(false);
    IsHolding.SetValue(false);
}

::Core::DependencyManagement::EntitySet<AreaHideStack>& VMStack::HideAreas() { return AreaHideStack::Set(); }

void VMStack::RefreshHidden() {
    auto& areas = HideAreas();
    // With no areas there is nothing to test, but a stack still marked hidden must go on, or it
    // would stay hidden after its last area is gone.
    if (areas.Count() == 0 && !IsHidden.Value()) return;
    const glm::vec3 position = transform().position();
    bool hidden = false;
    for (AreaHideStack* area : areas)
        if (area && area->Contains(position)) {
            hidden = true;
            break;
        }
    IsHidden.SetValue(hidden);
    IsHolding.SetValue(false);
    // Repeated on each pass, not just on a change, so an item that landed while the stack was
    // hidden is hidden too.
    for (const auto& item : Items)
        if (VMStackable* i = item.Get()) i->Visible.SetValue(!hidden);
}

void VMStack::RefreshChain() {
    engine::HingeJoint* prefab = jointPrefab.Get();
    // A new joint will sit at index Chain.size(), so it is placed by the height of the item at
    // that same index: with 1 joint and 3 items, joints are made for items 1 and 2. Without a
    // joint template the chain does not grow.
    while (Chain.size() < Items.size() && prefab) {
        engine::HingeJoint* last = Chain.back().Get();
        engine::HingeJoint& joint = ::Core::Pooling::PoolingExt::SpawnPoolable(*prefab);
        if (last) {
            // Made where it will hang (not inside the joint below), so its item does not dip.
            const engine::Transform& below = last->transform();
            const VMStackable* item = Items[Chain.size()].Get();
            const float height = item ? item->height : 0.0f;
            SetWorldPose(joint.transform(), below.position() + below.up() * height, below.rotation());
            joint.SetConnectedBody(last->GetComponent<engine::Rigidbody>());
        }
        joint.SetAutoConfigureConnectedAnchor(false);
        Chain.push_back(engine::Ref<engine::HingeJoint>(&joint));
    }
    // The size test against 1 keeps the root when the list is empty.
    while (Chain.size() > Items.size() && Chain.size() > 1) {
        engine::HingeJoint* joint = Chain.back().Get();
        Chain.pop_back();
        if (joint && prefab) ::Core::Pooling::PoolingExt::RemovePoolable(*prefab, joint);
    }
    // Each joint hangs its item's height above the joint below; a root joint held by the world
    // keeps its place (a world-space anchor would pin it to the origin).
    for (size_t i = 0; i < Chain.size() && i < Items.size(); ++i) {
        engine::HingeJoint* joint = Chain[i].Get();
        const VMStackable* item = Items[i].Get();
        if (!joint || !item || !joint->connectedBody()) continue;
        // Set on each pass because an extraction can put an item of another height on the same
        // joint.
        joint->SetConnectedAnchor(glm::vec3(0, item->height, 0));
    }
}

void VMStack::LateUpdate() {
    RefreshHidden();
    // A hidden stack leaves its joints and item poses as they were; they catch up in the first
    // visible frame.
    if (IsHidden.Value()) return;
    BoosterActive.SetValue(capacityBooster.Active());
    IsHolding.SetValue(!Items.empty());
    RefreshChain();
    // Items beyond the end of the chain have no joint to follow and keep their present pose.
    const size_t n = std::min(Items.size(), Chain.size());
    for (size_t i = 0; i < n; ++i) {
        VMStackable* item = Items[i].Get();
        const engine::HingeJoint* joint = Chain[i].Get();
        if (!item || !joint) continue;
        const engine::Transform& j = joint->transform();
        SetWorldPose(item->transform(), j.position(), j.rotation());
    }
}

}  // namespace Modules::Stacking::Core
