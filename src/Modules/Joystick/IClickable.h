#pragma once
// A scene object that reacts to a tap on it through the joystick surface.
namespace Modules::Joystick {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

}  // namespace Modules::Joystick
