#pragma once
// A worker target over the batch on this object or an ancestor. Without a batch it reads as
// full, so workers never choose it.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"

namespace Modules::StackWorker {

class BatchWorkerTargetMulti : public ::Core::MVVM::ZelBehaviour, public IWorkerTarget {
public:
    float radius = 1;

    static ::Core::DependencyManagement::EntitySet<IWorkerTarget>& Set();

    // The batch on this object or an ancestor, looked up once (workers ask every frame).
    Stacking::Core::VMStackableBatchMulti* Batch() {
        if (!_batchResolved) {
            _batch.Reset(ResolveParent<Stacking::Core::VMStackableBatchMulti>());
            _batchResolved = true;
        }
        return _batch.Get();
    }

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    std::span<const engine::Ref<Stacking::Core::StackableDefinition>> Allowed() override;
    ::Core::Utils::ComparisonRange<float> UpgradeValues() override;
    bool IsFull() override;
    bool IsEnabled() override { return isActiveAndEnabled(); }
    int32_t FreeSlots() override;
    engine::Transform& Tf() override { return transform(); }
    void Append(Stacking::Core::VMStackable& item) override;
    bool WithinRadius(const engine::Transform& subject) override;

private:
    engine::Ref<Stacking::Core::VMStackableBatchMulti> _batch;
    bool _batchResolved = false;
};

}  // namespace Modules::StackWorker
