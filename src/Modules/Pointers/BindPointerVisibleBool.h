#pragma once
// Shows a guide pointer over `target` (this object when none is set) while the bound boolean is
// true.
#include "Core/MVVM/ABindingData.h"
#include "Modules/Pointers/PointerDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Pointers {

class BindPointerVisibleBool : public Core::MVVM::ABindingData<bool> {
public:
    engine::Ref<PointerDefinition> pointerDefinition;
    engine::Ref<engine::Transform> target;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& value) override;
};

}  // namespace Modules::Pointers
