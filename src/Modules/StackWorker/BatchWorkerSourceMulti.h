#pragma once
// A worker source over the batch on this object or an ancestor. Without a batch it reads as an
// empty place with no room, so workers pass it over.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/StackWorker/IWorkerSource.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::StackWorker {

class BatchWorkerSourceMulti : public ::Core::MVVM::ZelBehaviour, public IWorkerSource {
public:
    float priority = 0;
    float radius = 1;

    static ::Core::DependencyManagement::EntitySet<IWorkerSource>& Set();
    engine::Ref<VMStackWorker> CurrentWorker;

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

    engine::Transform& Tf() override { return transform(); }
    void Release() override { CurrentWorker.Reset(); }
    void Lock(VMStackWorker& subject) override;
    bool IsActive() override;
    bool IsUsed() override { return CurrentWorker.IsAlive(); }
    float Priority() override { return priority; }
    bool IsEmpty() override;
    int32_t FreeSlots() override;
    Stacking::Core::StackableDefinition* ModalDefinition() override;
    bool TryPop(Stacking::Core::VMStackable*& result) override;
    bool WithinRadius(const engine::Transform& subject) override;

private:
    engine::Ref<Stacking::Core::VMStackableBatchMulti> _batch;
    bool _batchResolved = false;
};

}  // namespace Modules::StackWorker
