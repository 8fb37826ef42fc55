#pragma once
// One filling of a progress bar (UiProgressBar::Setup). FillAmount is carried for callers that
// want it; the bar itself always derives its fill from the current and maximum values.
#include <cstdint>
#include <string>
#include <utility>

namespace Modules::UI::ProgressBar {

struct ProgressBarData {
    std::string Title;
    int32_t CurrentValue = 0;
    int32_t MaxValue = 0;
    float FillAmount = 0.0f;

    ProgressBarData(std::string title, int32_t currentValue, int32_t maxValue, float fillAmount)
        : Title(std::move(title)), CurrentValue(currentValue), MaxValue(maxValue), FillAmount(fillAmount) {}
};

}  // namespace Modules::UI::ProgressBar
