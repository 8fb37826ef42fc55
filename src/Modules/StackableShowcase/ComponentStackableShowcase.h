#pragma once
// A display batch whose capacity follows a node's level and from which customers take what
// they ordered.
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"

namespace Modules::StackableShowcase {

class ComponentStackableShowcase : public ::Core::DependencyManagement::MarkerEntity<ComponentStackableShowcase> {
public:
    Progression::ProgressionTable<int32_t> capacityTable;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    Stacking::Core::VMStackableBatchMulti& Batch() {
        return *ResolveComponent<Stacking::Core::VMStackableBatchMulti>(true);
    }
    bool TryExtract(const Stacking::Core::IBatch::Filter& filter, Stacking::Core::VMStackable*& result) {
        return Batch().TryExtractQuery(filter, result);
    }
    void OnLevel(const int32_t& level);
};

}  // namespace Modules::StackableShowcase
