/*
 * Puts one helper offer on screen by handing a nickname and two prepared bar values to the widgets
 * wired into the slot. Nothing is computed or kept here: UiHelperPlayerDisplayPresenter works out
 * the fill fractions and calls the update methods when the slot's data changes.
 */
#pragma once
// The widgets of one helper slot: the nickname label and the capacity and speed bars.
#include <string>

#include "Modules/UI/ProgressBar/ProgressBarData.h"
#include "Modules/UI/ProgressBar/UiProgressBar.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::HelperPlayer {

class UiHelperPlayerDisplayView : public engine::Behaviour {
public:
    // Each widget is optional: an empty reference makes its update method do nothing, so a slot
    // can go without a label or bar.
    engine::Ref<engine::Text> _nicknameOutput;
    engine::Ref<UI::ProgressBar::UiProgressBar> _capacityProgressBar;
    engine::Ref<UI::ProgressBar::UiProgressBar> _speedProgressBar;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_nicknameOutput", _nicknameOutput);
        v.Field("_capacityProgressBar", _capacityProgressBar);
        v.Field("_speedProgressBar", _speedProgressBar);
    }

    void UpdateNicknameView(const std::string& text) {
        if (engine::Text* label = _nicknameOutput.Get()) label->SetText(text);
    }
    void UpdateCapacityView(const UI::ProgressBar::ProgressBarData& data) {
        if (auto* bar = _capacityProgressBar.Get()) bar->Setup(data);
    }
    void UpdateSpeedView(const UI::ProgressBar::ProgressBarData& data) {
        if (auto* bar = _speedProgressBar.Get()) bar->Setup(data);
    }
};

}  // namespace Modules::HelperPlayer
