/*
 * Runs a one-slot machine from Update: an empty slot takes an item from `source`, a filled one
 * gains progress while it is operated, and at full progress Convert spawns the product in `result`
 * and frees the slot. `ProcessedItem` is that slot, and `IsLoaded`, `IsWork` and `TriggerVisible`
 * are rewritten each frame from what it held at the start. Trigger signals only flip
 * `PlayerWorks`, which the next Update reads, while the capacity listener acts on `source` at
 * once.
 */
#include "Modules/StackableConverter/ModelStackableConverterUpgraded.h"

#include <cmath>

#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableConverter::ModelStackableConverterUpgraded, "ModelStackableConverterUpgraded");

namespace Modules::StackableConverter {

using Stacking::Core::VMStackable;
using TriggerSystem::TriggerState;

void ModelStackableConverterUpgraded::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("tableDuration", tableDuration);
    v.Field("tableCapacity", tableCapacity);
    v.Field("operatorHired", operatorHired);
    v.Field("conversionPoint", conversionPoint);
    v.Field("source", source);
    v.Field("result", result);
}

void ModelStackableConverterUpgraded::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("TriggerVisible", TriggerVisible);
    v.Property("PlayerWorks", PlayerWorks);
    v.Property("IsWork", IsWork);
    v.Property("IsLoaded", IsLoaded);
    v.Property("Progress", Progress);
    v.Property("TriggerOperate", TriggerOperate);
    Progression::ProgressionNode* op = operatorHired.node.Get();
    v.Property("OperatorLevel", op ? &op->Progress : nullptr);
}

void ModelStackableConverterUpgraded::Awake() {
    if (auto* level = tableCapacity.NodeProgress())
        level->AddListener<&ModelStackableConverterUpgraded::OnCapacityLevel>(this);
    TriggerOperate.AddListener<&ModelStackableConverterUpgraded::OnTriggerOperate>(this);
}

void ModelStackableConverterUpgraded::OnDestroy() {
    if (auto* level = tableCapacity.NodeProgress())
        level->RemoveListener<&ModelStackableConverterUpgraded::OnCapacityLevel>(this);
    TriggerOperate.RemoveListener<&ModelStackableConverterUpgraded::OnTriggerOperate>(this);
}

void ModelStackableConverterUpgraded::OnCapacityLevel(const int32_t&) {
    if (auto* input = source.Get()) input->Capacity.SetValue(static_cast<int32_t>(std::floor(tableCapacity.Value())));
}

void ModelStackableConverterUpgraded::OnTriggerOperate(const TriggerSystem::SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    if (!invoker) return;
    auto player = Player::ModelPlayer::Container().Resolve(true);
    // With no player registered, or with another invoker, the signal is dropped before it can
    // touch `PlayerWorks`.
    if (!player.Get() || invoker->VM() != static_cast<::Core::MVVM::AViewModel*>(player.Get())) return;
    if (signal.State() == TriggerState::Enter) PlayerWorks.SetValue(true);
    else if (signal.State() == TriggerState::Exit) PlayerWorks.SetValue(false);
}

void ModelStackableConverterUpgraded::Update() {
    VMStackable* item = ProcessedItem.Get();
    // Taken before the pop below, so an item loaded in this frame is reported and worked on from
    // the next one, without waiting for its tween to end.
    const bool loaded = item != nullptr;
    IsLoaded.SetValue(loaded);
    if (!loaded) {
        VMStackable* next = nullptr;
        if (auto* input = source.Get(); input && input->TryPop(next)) {
            ProcessedItem.Reset(next);
            next->Tween(conversionPoint.Get() ? *conversionPoint.Get() : transform());
        }
    }
    const bool hired = operatorHired.Ok();
    TriggerVisible.SetValue(!hired && loaded);
    const bool working = (PlayerWorks.Value() || hired) && loaded;
    IsWork.SetValue(working);
    // An empty slot or nobody operating zeroes the progress. The slot is empty in the Update after
    // a conversion, so the next item starts from 0.
    if (!working) {
        Progress.SetValue(0.0f);
        return;
    }
    // Without a node the duration counts as 0, which finishes the item in this frame.
    const float duration = tableDuration.node.Get() ? tableDuration.Value() : 0.0f;
    // At 2 seconds per item, a frame of 0.1 seconds adds 0.05.
    float progress = Progress.Value();
    // A non-positive duration would make the progress infinite or NaN: such a machine is instant.
    progress = duration > 0.0f ? progress + engine::Time::deltaTime() / duration : 1.0f;
    if (progress >= 1.0f) {
        Progress.SetValue(duration > 0.0f ? progress - 1.0f : 0.0f);
        Convert(*item);
    } else {
        Progress.SetValue(progress);
    }
}

void ModelStackableConverterUpgraded::Convert(VMStackable& item) {
    auto* output = result.Get();
    const engine::Transform& point = conversionPoint.Get() ? *conversionPoint.Get() : transform();
    // The output may be unset or give no product; the copying is then skipped.
    VMStackable* product = output ? output->Spawn(point) : nullptr;
    if (product) {
        product->Upgrade1.SetValue(item.Upgrade1.Value());
        product->Upgrade2.SetValue(item.Upgrade2.Value());
        product->Upgrade3.SetValue(item.Upgrade3.Value());
        product->Upgrade4.SetValue(item.Upgrade4.Value());
        product->Skin.SetValue(item.Skin.Value());
    }
    // The item's channels are read before Remove gives it up. The slot is cleared with or without
    // a product, since Update loads another item only into an empty slot.
    item.Remove();
    ProcessedItem.Reset(nullptr);
}

}  // namespace Modules::StackableConverter
