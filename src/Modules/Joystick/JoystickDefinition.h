#pragma once
// The joystick as a data asset: the stack of listeners its commands go to; only the listener on
// top hears them. Screens that must stop a walking player send PointerUp (a Release with a zero
// direction) before they show.
//
// Registering or releasing a listener also makes sure the screen surface exists (made from the
// template; a definition without one routes commands only) and reports to this asset.
#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Core/Utils/ExtractableStack.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "Modules/Joystick/ServiceJoystick.h"
#include "engine/Listener.h"

namespace Modules::Joystick {

class JoystickDefinition : public Core::DependencyManagement::GlobalServiceDefinition<ServiceJoystick> {
public:
    using JoystickListener = engine::Listener<void(const CommandJoystick&)>;

    CommandJoystick _commandUp{JoystickState::Release, {0.0f, 0.0f}};
    CommandJoystick _commandDown{JoystickState::Press, {0.0f, 0.0f}};
    Core::Utils::ExtractableStack<JoystickListener> Listeners;

    // Calls the top listener, when there is one and its receiver lives.
    void SendCommandToListener(const CommandJoystick& command);
    // Every change of the top listener first sends Release to the listener then on top, so a
    // walking player stops; the new top moves only from the next pointer move.
    void Register(const JoystickListener& listener);
    // Removes the lowest equal entry, wherever it stands.
    void Release(const JoystickListener& listener);

    // The live surface pointed at this asset; none without a template.
    ServiceJoystick* Surface();

    void PointerDown() { SendCommandToListener(_commandDown); }
    void PointerUp() { SendCommandToListener(_commandUp); }
    void PointerMove(const CommandJoystick& command) { SendCommandToListener(command); }
};

}  // namespace Modules::Joystick
