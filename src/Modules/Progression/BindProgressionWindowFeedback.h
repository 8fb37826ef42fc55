#pragma once
// Shows the player what was just upgraded: on its command it closes the upgrade and shop
// windows, focuses the viewpoint on its own object, holds the joystick (a listener that ignores
// every command), emits `feedback` after `delayBeforeFeedback` and lets go after
// `delayAfterFeedback` more (game seconds). Destroyed while it waits, it lets go at once.
#include "Core/MVVM/ABindingCommand.h"
#include "Core/MVVM/ObservableCommandReference.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/ViewpointSystem/Viewpoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::InAppPurchases {
class UiShopWindow;
}

namespace Modules::Progression {

class VMProgressionLayout;

class BindProgressionWindowFeedback : public Core::MVVM::ABindingCommand<> {
public:
    Core::MVVM::ObservableCommandReference<> feedback;
    float delayBeforeFeedback = 1.0f;  // game seconds
    float delayAfterFeedback = 1.0f;   // game seconds
    engine::Ref<Joystick::JoystickDefinition> joystick;

    ViewpointSystem::Viewpoint* View() { return ResolveComponent<ViewpointSystem::Viewpoint>(false); }
    // Required at each use.
    static VMProgressionLayout& UILevelProgression();
    static InAppPurchases::UiShopWindow& ShopWindow();

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;
    void OnDestroy() override;

    void OnJoystick(const Joystick::CommandJoystick&) {}
    bool IsHolding() const { return _holds > 0; }

private:
    engine::Task<> Run();
    void LetGo();

    int _holds = 0;  // listeners registered by runs not yet over (commands may overlap)
};

}  // namespace Modules::Progression
