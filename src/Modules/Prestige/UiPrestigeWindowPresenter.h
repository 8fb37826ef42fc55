#pragma once
// Turns a prestige rise into the window's star level and income gain (the rounded percent by
// which the capacity grew) and stops the player by releasing the joystick.
#include <cstdint>
#include <optional>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Joystick/JoystickDefinition.h"
#include "Modules/Prestige/UiPrestigeWindowModel.h"
#include "Modules/Prestige/UiPrestigeWindowView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Prestige {

class UiPrestigeWindowPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiPrestigeWindowModel> _model;
    engine::Ref<UiPrestigeWindowView> _view;
    engine::Ref<Joystick::JoystickDefinition> _joystick;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnData(const std::optional<PrestigeWindowData>& data);

    // Round-half-to-even of current / previous x 100 - 100; 0 for a previous capacity <= 0.
    static int32_t IncomePercent(int32_t previousCapacity, int32_t currentCapacity);

private:
    engine::Ref<UiPrestigeWindowModel> _listened;
};

}  // namespace Modules::Prestige
