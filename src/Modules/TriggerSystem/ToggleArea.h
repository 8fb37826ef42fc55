#pragma once
// An area of a tagged kind; interactors of the same tag are "in" while their position lies in
// its collider's world box. An area without a collider contains nothing (one warning).
#include "Core/DependencyManagement/MarkerEntity.h"
#include "Modules/TriggerSystem/ToggleAreaType.h"
#include "engine/Collider.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::TriggerSystem {

class BindToggleAreaInteractor;

class ToggleArea : public Core::DependencyManagement::MarkerEntity<ToggleArea> {
public:
    engine::Ref<ToggleAreaType> type;

    engine::Collider* Collider() { return ResolveComponent<engine::Collider>(false); }

    void Fields(engine::FieldVisitor& v) override;
    bool Contains(BindToggleAreaInteractor& interactor);

private:
    bool _warned = false;
};

}  // namespace Modules::TriggerSystem
