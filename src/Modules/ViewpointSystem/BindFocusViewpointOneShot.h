#pragma once
// On its command: focus the viewpoint on this object, wait `duration` seconds of game time,
// forget it. The wait ends with the binding (which then forgets its viewpoint).
#include "Core/MVVM/ABindingCommand.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Task.h"

namespace Modules::ViewpointSystem {

class BindFocusViewpointOneShot : public Core::MVVM::ABindingCommand<> {
public:
    float duration = 1.0f;

    Viewpoint* Point() { return ResolveComponent<Viewpoint>(false); }

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDestroy() override;

private:
    engine::Task<> FocusFor();
};

}  // namespace Modules::ViewpointSystem
