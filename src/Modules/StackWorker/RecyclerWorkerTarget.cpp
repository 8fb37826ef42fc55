/*
 * Lets workers deliver into the recycler on the same object by forwarding their items to its
 * batch. Awake checks the authored types against the batch and records a refusal, which OnEnable
 * and IsEnabled then respect. While enabled, the component sits in the shared set of worker
 * targets that the worker states search. The recycler is resolved anew on each use, so the calls
 * after Awake handle its absence themselves.
 */
#include "Modules/StackWorker/RecyclerWorkerTarget.h"

#include <algorithm>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "engine/ContentError.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackWorker::RecyclerWorkerTarget, "RecyclerWorkerTarget");

namespace Modules::StackWorker {

::Core::DependencyManagement::EntitySet<IWorkerTarget>& RecyclerWorkerTarget::Set() {
    // The same locator set that SWorkerFindTarget::Set returns, so joining it makes the target
    // visible to searching workers.
    return ::Core::DependencyManagement::ZelLocator::Set<IWorkerTarget>();
}

void RecyclerWorkerTarget::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("requiredStackable", requiredStackable);
    v.Field("radius", radius);
}

void RecyclerWorkerTarget::Awake() {
    const std::string where = "RecyclerWorkerTarget on " + gameObject().name();
    auto* recycler = Recycler();
    if (!recycler) {
        // Set before the throw, since nothing after the throw runs and OnEnable relies on this
        // flag.
        _refused = true;
        throw engine::ContentError(where, "", "no ComponentStackableRecycler on the same object");
    }
    const auto& allowed = recycler->Batch().allowed;
    // Stops at the first bad entry. With A and B required and only A allowed, the error path ends
    // in requiredStackable/1. An empty list passes.
    for (size_t i = 0; i < requiredStackable.size(); ++i) {
        const auto* type = requiredStackable[i].Get();
        // The null test comes first, so an unset entry is refused even if the allowed list also
        // holds an unset one.
        if (type && std::find(allowed.begin(), allowed.end(), requiredStackable[i]) != allowed.end()) continue;
        _refused = true;
        throw engine::ContentError(where, "/fields/requiredStackable/" + std::to_string(i),
                                   "the bin " + gameObject().name() + " does not allow the type " +
                                       (type ? type->name() : std::string("(none)")));
    }
}

void RecyclerWorkerTarget::OnEnable() {
    // The set stores the interface pointer, so adding and removing both convert this object to
    // IWorkerTarget.
    if (!_refused) Set().Add(static_cast<IWorkerTarget*>(this));
}
void RecyclerWorkerTarget::OnDisable() { Set().Remove(static_cast<IWorkerTarget*>(this)); }

::Core::Utils::ComparisonRange<float> RecyclerWorkerTarget::UpgradeValues() {
    auto* recycler = Recycler();
    // Without a recycler a fixed range is returned, so callers need no null check.
    return recycler ? recycler->Batch().allowedUpgrade : ::Core::Utils::ComparisonRange<float>{1.0f, 0.0f, false};
}

void RecyclerWorkerTarget::Append(Stacking::Core::VMStackable& item) {
    if (auto* recycler = Recycler()) recycler->Batch().Append(item);
}

bool RecyclerWorkerTarget::WithinRadius(const engine::Transform& subject) {
    return ::Core::Utils::Helper::WithinRadius(Tf().position(), subject.position(), radius);
}

}  // namespace Modules::StackWorker
