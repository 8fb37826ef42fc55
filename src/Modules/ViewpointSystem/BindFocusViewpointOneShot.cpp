/*
 * Runs a timed focus as a coroutine: the command starts FocusFor, which focuses, waits and
 * forgets.
 */
#include "Modules/ViewpointSystem/BindFocusViewpointOneShot.h"

#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::ViewpointSystem::BindFocusViewpointOneShot, "BindFocusViewpointOneShot");

namespace Modules::ViewpointSystem {

void BindFocusViewpointOneShot::Fields(engine::FieldVisitor& v) {
    ABindingCommand::Fields(v);
    v.Field("duration", duration);
}

// This Forget belongs to the task: it lets it run unawaited, bound to the destroy token.
void BindFocusViewpointOneShot::OnCommand() { FocusFor().Forget(GetCancellationTokenOnDestroy()); }

engine::Task<> BindFocusViewpointOneShot::FocusFor() {
    if (Viewpoint* point = Point()) point->Focus();
    co_await engine::Delay(duration, engine::TimeKind::Scaled);
    if (Viewpoint* point = Point()) point->Forget();
}

void BindFocusViewpointOneShot::OnDestroy() {
    ABindingCommand::OnDestroy();
    // A wait cancelled by destruction never reaches the Forget after it, so it is done here.
    if (Viewpoint* point = Point()) point->Forget();
}

}  // namespace Modules::ViewpointSystem
