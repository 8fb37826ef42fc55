#pragma once
// The view model of a generic progress bar: a title, a current and a maximum whole number and
// the fill Current / Max (0 while Max is 0; not clamped, so 3 of 2 fills 1.5). Setup writes the
// title, then Current, then Max: a fill listener may see new current over old maximum first.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/UI/ProgressBar/ProgressBarData.h"

namespace Modules::UI::ProgressBar {

class UiProgressBar : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<std::string> Title;
    Core::MVVM::ObservableData<int32_t> Current{0};
    Core::MVVM::ObservableData<int32_t> Max{0};
    Core::MVVM::ObservableData<float> FillAmount{0.0f};

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Title", Title);
        v.Property("Current", Current);
        v.Property("Max", Max);
        v.Property("FillAmount", FillAmount);
    }

    void Awake() override;
    void OnDestroy() override;

    void Setup(const ProgressBarData& data);
    void OnValueChanged(const int32_t& value);
};

}  // namespace Modules::UI::ProgressBar
