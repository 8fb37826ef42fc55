/*
 * Keeps a derived fill in step with two observable integers: Current and Max share one listener,
 * which recomputes FillAmount from both.
 */
#include "Modules/UI/ProgressBar/UiProgressBar.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::UI::ProgressBar::UiProgressBar, "UiProgressBar");

namespace Modules::UI::ProgressBar {

void UiProgressBar::Awake() {
    Current.AddListener<&UiProgressBar::OnValueChanged>(this);
    Max.AddListener<&UiProgressBar::OnValueChanged>(this);
}

void UiProgressBar::OnDestroy() {
    Current.RemoveListener<&UiProgressBar::OnValueChanged>(this);
    Max.RemoveListener<&UiProgressBar::OnValueChanged>(this);
}

// The argument goes unread because it may be either value. The casts avoid integer division: 3 of
// 4 gives 0.75, not 0.
void UiProgressBar::OnValueChanged(const int32_t&) {
    const int32_t max = Max.Value();
    FillAmount.SetValue(max != 0 ? static_cast<float>(Current.Value()) / static_cast<float>(max) : 0.0f);
}

void UiProgressBar::Setup(const ProgressBarData& data) {
    Title.SetValue(data.Title);
    Current.SetValue(data.CurrentValue);
    Max.SetValue(data.MaxValue);
}

}  // namespace Modules::UI::ProgressBar
