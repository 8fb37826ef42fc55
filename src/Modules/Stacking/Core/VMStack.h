#pragma once
// A carried column of items. Its capacity is a total weight; an item in flight counts toward
// it; a stack with nothing landed and nothing in flight accepts any one item. Items leave last
// in, first out, and land 0.3 s after Append. Append never tests the capacity: callers ask
// CanAppend first. A stack is hidden while any hide area holds it. When destroyed it returns its
// pooled joints (never the root) and its landed items to their pools; items still flying to it
// go back to their pools when their flight notices.
//
// The chain: Chain[0] is the root joint, Chain[i] carries Items[i]; late in the frame the chain
// grows or shrinks (pooled joints) to the number of landed items and each item takes its joint's
// pose.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/Utils/ComparisonRange.h"
#include "Modules/Boosters/BoostedValue.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/SkinSelector/SkinItemSetting.h"
#include "engine/Physics/HingeJoint.h"
#include "engine/Physics/Rigidbody.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Stacking::Core {

class AreaHideStack;

class VMStack : public ::Core::MVVM::AViewModel {
public:
    using Query = std::function<bool(VMStackable&)>;

    engine::Ref<engine::HingeJoint> jointPrefab;
    engine::Ref<engine::HingeJoint> jointRoot;
    bool vibrate = false;
    Progression::ProgressionTable<int32_t> channelCapacity;
    Boosters::BoostedValue<float> capacityBooster;
    bool foldItems = false;
    engine::Ref<SkinItemSetting> skinSetting;

    ::Core::MVVM::ObservableData<bool> IsHolding{false};
    ::Core::MVVM::ObservableData<bool> IsHidden{false};
    ::Core::MVVM::ObservableData<bool> IsFull{false};
    ::Core::MVVM::ObservableData<bool> BoosterActive{false};
    ::Core::MVVM::ObservableData<int32_t> Count{0};
    ::Core::MVVM::ObservableCommand<> OnAppend;
    ::Core::MVVM::ObservableCommand<> OnExtract;

    std::vector<engine::Ref<VMStackable>> Items;
    std::vector<engine::Ref<engine::HingeJoint>> Chain;

    // The zones that hide a carried stack while it is inside one.
    static ::Core::DependencyManagement::EntitySet<AreaHideStack>& HideAreas();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float TotalWeight() const;
    float PendingWeight() const { return _pendingWeight; }
    int32_t Capacity() const;
    bool CanAppend(const VMStackable& stackable) const;
    bool Full() const { return TotalWeight() >= static_cast<float>(Capacity()); }
    bool Empty() const { return TotalWeight() <= 0; }
    VMStackable* TopItem() const;
    glm::vec3 TopPoint(float offset) const;
    glm::quat RootRotation() const;
    int32_t CountAny(std::span<const engine::Ref<StackableDefinition>> variants) const;
    bool ContainsAny(std::span<const engine::Ref<StackableDefinition>> variants) const { return CountAny(variants) > 0; }
    bool ContainsUpgrade(const ::Core::Utils::ComparisonRange<float>& currentUpgradeValues) const;
    float TotalCost() const;

    void Append(VMStackable& stackable);
    bool TryExtractQuery(const Query& query, VMStackable*& result);
    bool TryExtractAny(std::span<const engine::Ref<StackableDefinition>> variants, VMStackable*& result);
    void Clear();

    // Called by an item's flight: it landed, or it ended before landing.
    void Land(VMStackable& item, float weight);
    void FlightEnded(float weight) { _pendingWeight -= weight; }

private:
    void RefreshHidden();
    void RefreshChain();

    float _pendingWeight = 0;
};

}  // namespace Modules::Stacking::Core
