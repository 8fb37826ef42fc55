#pragma once
// While its bound boolean is true, a do-nothing listener sits on the joystick, so the player
// below it stands still. Destroyed while locked, it releases.
#include "Core/MVVM/ABindingData.h"
#include "Modules/Joystick/CommandJoystick.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Joystick {

class BindJoystickLocker : public Core::MVVM::ABindingData<bool> {
public:
    engine::Ref<JoystickDefinition> joystick;

    void Fields(engine::FieldVisitor& v) override;
    void OnValue(const bool& locked) override;
    void OnDestroy() override;
    void Ignore(const CommandJoystick&) {}

private:
    bool _locked = false;
};

}  // namespace Modules::Joystick
