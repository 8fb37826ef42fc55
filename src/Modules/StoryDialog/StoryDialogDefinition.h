#pragma once
// The story dialog's service definition: its Instance is the one VMStoryDialog, made on first use.
#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Modules/StoryDialog/VMStoryDialog.h"

namespace Modules::StoryDialog {

class StoryDialogDefinition final : public Core::DependencyManagement::GlobalServiceDefinition<VMStoryDialog> {
public:
    void Show(QuestStoryDialogStep& step, const StoryDialogData& data) { Instance().Show(step, data); }
    // Never makes a dialog just to hide it.
    void Hide(QuestStoryDialogStep& step) {
        if (VMStoryDialog* dialog = Live()) dialog->Hide(step);
    }
};

}  // namespace Modules::StoryDialog
