#pragma once
// A worker target over the bin on this object: it takes the authored types whatever its
// fullness. A required type that the bin's batch does not allow would throw once the item is
// already off the worker (and the item would be lost), so such a target is refused when
// created: it fails with an error naming the type and the bin, and never joins the set.
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/StackWorker/IWorkerTarget.h"
#include "Modules/StackableRecycler/ComponentStackableRecycler.h"
#include "engine/FieldVisitor.h"

namespace Modules::StackWorker {

class RecyclerWorkerTarget : public ::Core::MVVM::ZelBehaviour, public IWorkerTarget {
public:
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> requiredStackable;
    float radius = 1;

    static ::Core::DependencyManagement::EntitySet<IWorkerTarget>& Set();

    StackableRecycler::ComponentStackableRecycler* Recycler() {
        return ResolveComponent<StackableRecycler::ComponentStackableRecycler>(false);
    }
    bool Refused() const { return _refused; }

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::span<const engine::Ref<Stacking::Core::StackableDefinition>> Allowed() override { return requiredStackable; }
    ::Core::Utils::ComparisonRange<float> UpgradeValues() override;
    bool IsFull() override { return false; }
    bool IsEnabled() override { return isActiveAndEnabled() && !_refused; }
    int32_t FreeSlots() override { return 200; }
    engine::Transform& Tf() override { return transform(); }
    void Append(Stacking::Core::VMStackable& item) override;
    bool WithinRadius(const engine::Transform& subject) override;

private:
    bool _refused = false;
};

}  // namespace Modules::StackWorker
