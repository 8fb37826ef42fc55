/*
 * Turns the node's progress value into live pooled workers and drives their state machines. Awake
 * hooks OnLevel to the feedback command and to the node's progress event, Start calls it once for
 * the level already reached, and Update ticks what it has spawned. OnLevel only tops up the shared
 * list _current, so repeated calls are harmless.
 */
#include "Modules/StackWorker/ModelWorkerSpawner.h"

#include "Core/Pooling/PoolingExt.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackWorker::ModelWorkerSpawner, "ModelWorkerSpawner");

namespace Modules::StackWorker {

void ModelWorkerSpawner::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("prefab", prefab);
    v.Field("chillPoint", chillPoint);
    v.Field("recyclePoint", recyclePoint);
}

void ModelWorkerSpawner::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMNodeProvider::Properties(v);
    v.Property("AmountUpgradedFeedback", AmountUpgradedFeedback);
}

void ModelWorkerSpawner::Awake() {
    VMNodeProvider::Awake();
    AmountUpgradedFeedback.AddListener<&ModelWorkerSpawner::OnLevel>(this);
    if (Progression::ProgressionNode* n = node.Get()) {
        n->OnProgress.AddListener<&ModelWorkerSpawner::OnLevel>(this);
        // Remembers the node actually subscribed to, so OnDestroy unhooks that one even if the
        // node reference has changed since.
        _subscribed.Reset(n);
    }
}

void ModelWorkerSpawner::OnDestroy() {
    AmountUpgradedFeedback.RemoveListener<&ModelWorkerSpawner::OnLevel>(this);
    if (Progression::ProgressionNode* n = _subscribed.Get()) n->OnProgress.RemoveListener<&ModelWorkerSpawner::OnLevel>(this);
    VMNodeProvider::OnDestroy();
}

void ModelWorkerSpawner::Start() { OnLevel(); }

void ModelWorkerSpawner::OnLevel() {
    VMStackWorker* templ = prefab.Get();
    if (!templ) return;
    const int32_t wanted = GetNode().Progress.Value();
    // With progress 3 and one worker, two are spawned; with progress 0 the loop does not run.
    while (static_cast<int32_t>(_current.size()) < wanted) {
        VMStackWorker& worker = ::Core::Pooling::PoolingExt::SpawnPoolable(*templ);
        // Init has to come before the worker joins the list, because TickUpdate throws on a worker
        // whose state machine was not initialized.
        worker.Init(Tf(), chillPoint.Get(), recyclePoint.Get());
        _current.emplace_back(worker);
    }
}

void ModelWorkerSpawner::Update() {
    // Indexing with a fresh size stays valid if a tick leads to OnLevel and the vector grows. A
    // dead reference is skipped but keeps its entry and still counts towards the wanted number.
    for (size_t i = 0; i < _current.size(); ++i)
        if (VMStackWorker* worker = _current[i].Get()) worker->TickUpdate();
}

}  // namespace Modules::StackWorker
