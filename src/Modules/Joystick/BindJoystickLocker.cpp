/*
 * Turns a bound boolean into an entry on a joystick's listener stack: true registers the Ignore
 * listener, false releases it. The entry is found again by equality, so each call builds it from
 * the same method and receiver.
 */
#include "Modules/Joystick/BindJoystickLocker.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Joystick::BindJoystickLocker, "BindJoystickLocker");

namespace Modules::Joystick {

void BindJoystickLocker::Fields(engine::FieldVisitor& v) {
    ABindingData::Fields(v);
    v.Field("joystick", joystick);
}

void BindJoystickLocker::OnValue(const bool& locked) {
    JoystickDefinition* definition = joystick.Get();
    if (!definition) return;
    const auto listener = JoystickDefinition::JoystickListener::Of<&BindJoystickLocker::Ignore>(this);
    if (locked) definition->Register(listener);
    else definition->Release(listener);
    _locked = locked;
}

void BindJoystickLocker::OnDestroy() {
    ABindingData::OnDestroy();
    // Without this check, destroying an unlocked component would still send a Release command to
    // whichever listener is on top.
    if (!_locked) return;
    _locked = false;
    // The entry's receiver is going: release it by name while it still compares equal.
    if (JoystickDefinition* definition = joystick.Get())
        definition->Release(JoystickDefinition::JoystickListener::Of<&BindJoystickLocker::Ignore>(this));
}

}  // namespace Modules::Joystick
