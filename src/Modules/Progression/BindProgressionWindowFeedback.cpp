/*
 * Plays a short feedback scene as a coroutine: windows close, the view focuses, the joystick is
 * held, the feedback command fires, and LetGo undoes the focus and the hold. _holds counts the
 * joystick registrations still to be released, which lets OnDestroy finish for runs that were cut
 * off.
 */
#include "Modules/Progression/BindProgressionWindowFeedback.h"

#include "Modules/InAppPurchases/UiShopWindow.h"
#include "Modules/Progression/VMProgressionLayout.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::BindProgressionWindowFeedback, "BindProgressionWindowFeedback");

namespace Modules::Progression {

using Listener = Joystick::JoystickDefinition::JoystickListener;

VMProgressionLayout& BindProgressionWindowFeedback::UILevelProgression() { return *VMProgressionLayout::Container.Resolve(); }

InAppPurchases::UiShopWindow& BindProgressionWindowFeedback::ShopWindow() {
    return *InAppPurchases::UiShopWindow::Container.Resolve();
}

void BindProgressionWindowFeedback::Fields(engine::FieldVisitor& v) {
    ABindingCommand::Fields(v);
    v.Field("feedback", feedback);
    v.Field("delayBeforeFeedback", delayBeforeFeedback);
    v.Field("delayAfterFeedback", delayAfterFeedback);
    v.Field("joystick", joystick);
}

// The token ends the run with this component, so nothing after a co_await touches a destroyed
// object.
void BindProgressionWindowFeedback::OnCommand() { Run().Forget(engine::CancellationToken::OnDestroyOf(*this)); }

engine::Task<> BindProgressionWindowFeedback::Run() {
    if (Window::ModelWindow* window = UILevelProgression().Window()) window->Visible.SetValue(false);
    ShopWindow().CloseWindow();
    if (ViewpointSystem::Viewpoint* view = View()) view->Focus();
    if (Joystick::JoystickDefinition* definition = joystick.Get()) {
        // Each run registers once and counts it, so overlapping commands need as many releases.
        definition->Register(Listener::Of<&BindProgressionWindowFeedback::OnJoystick>(this));
        ++_holds;
    }
    co_await engine::Delay(delayBeforeFeedback);
    if (Core::MVVM::ObservableCommand<>* command = feedback.Observable()) command->Emit();
    co_await engine::Delay(delayAfterFeedback);
    LetGo();
}

// Called at the end of a run and from OnDestroy. The count drops before the joystick is looked up,
// so the loop in OnDestroy ends even if the joystick is gone. Release gets a listener built from
// the same method and object as the one registered.
void BindProgressionWindowFeedback::LetGo() {
    if (ViewpointSystem::Viewpoint* view = View()) view->Forget();
    if (_holds == 0) return;
    --_holds;
    if (Joystick::JoystickDefinition* definition = joystick.Get())
        definition->Release(Listener::Of<&BindProgressionWindowFeedback::OnJoystick>(this));
}

void BindProgressionWindowFeedback::OnDestroy() {
    while (_holds > 0) LetGo();
    ABindingCommand::OnDestroy();
}

}  // namespace Modules::Progression
