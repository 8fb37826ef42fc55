/*
 * Turns the two numbers a subclass supplies into completion, a progress share, a label and a
 * bounce, all refreshed as a side effect of calling Done.
 */
#include "Modules/QuestQueue/AQuestCount.h"

#include <charconv>

namespace Modules::QuestQueue {

void AQuestCount::Properties(Core::MVVM::PropertyVisitor& v) {
    AQuest::Properties(v);
    v.Property("ProgressLabel", ProgressLabel);
    v.Property("Progress", Progress);
    v.Property("ProgressBounce", ProgressBounce);
}

bool AQuestCount::Done() {
    const int32_t c = Current();
    const int32_t t = Target();
    const float previous = Progress.Value();
    Progress.SetValue(t == 0 ? 0.0f : static_cast<float>(c) / static_cast<float>(t));
    if (c != _labelCurrent || t != _labelTarget) {
        _labelCurrent = c;
        _labelTarget = t;
        char buffer[32];
        // An int32_t takes at most 11 characters with its sign, so both numbers and the slash fit.
        char* end = std::to_chars(buffer, buffer + 12, c).ptr;
        *end++ = '/';
        end = std::to_chars(end, buffer + sizeof buffer, t).ptr;
        ProgressLabel.MutableValue().assign(buffer, end);
        ProgressLabel.Touch();
    }
    // Going from 1/4 to 2/8 keeps the share at 0.25: the label changes but nothing bounces.
    if (Progress.Value() != previous) ProgressBounce.Emit();
    return c >= t;
}

}  // namespace Modules::QuestQueue
