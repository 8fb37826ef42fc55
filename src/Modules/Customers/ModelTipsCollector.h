#pragma once
// The tips collector, a single service while it lives: Pay drops `tipsAmount` coins from a
// point onto its coin stack.
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Customers {

class ModelTipsCollector : public ::Core::MVVM::AViewModel {
public:
    int32_t tipsAmount = 0;  // coins per tip, >= 0
    engine::Ref<engine::Transform> customerAnchor;
    engine::Ref<Looting::ModelLootableBatch> tipsBatch;

    static ::Core::DependencyManagement::SingleContainer<ModelTipsCollector>& Container();

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { Container().Attach(this); }
    void OnDestroy() override { Container().Detach(this); }

    void Pay(const engine::Transform& fromPoint);
};

}  // namespace Modules::Customers
