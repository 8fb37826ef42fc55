#pragma once
// Sets its bound boolean each frame to whether its object stands in any enabled ToggleArea of
// its tag (the newest area first; the value notifies only on change).
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ABindingData.h"
#include "Modules/TriggerSystem/ToggleArea.h"
#include "Modules/TriggerSystem/ToggleAreaType.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::TriggerSystem {

class BindToggleAreaInteractor : public Core::MVVM::ABindingData<bool> {
public:
    engine::Ref<ToggleAreaType> type;

    static Core::DependencyManagement::EntitySet<ToggleArea>& Areas() { return ToggleArea::Set(); }

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;
};

}  // namespace Modules::TriggerSystem
