#pragma once
// Completed once `node` reaches `targetLevel`; while visible it shows one of three hints: open the
// upgrade window (Step1), pick tab `tabIndex` (Step2), buy on it (Step3). A tab index outside the
// window's tabs matches no tab (warned once).
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/AQuest.h"

namespace Modules::QuestQueue {

class QuestUpgradeUI : public AQuest {
public:
    int32_t tabIndex = 2;
    engine::Ref<Progression::ProgressionNode> node;
    int32_t targetLevel = 1;

    Core::MVVM::ObservableData<bool> Step1{false};
    Core::MVVM::ObservableData<bool> Step2{false};
    Core::MVVM::ObservableData<bool> Step3{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void QuestUpdate() override;
    bool Done() override { return node && node->Progress.Value() >= targetLevel; }

private:
    bool _warned = false;
};

// The three hints of a step pointing into a tabbed window: (window hidden) Step1, (shown on the
// wanted tab) Step3, (shown on another tab) Step2.
void ShowWindowHints(bool windowVisible, bool tabShown, Core::MVVM::ObservableData<bool>& step1,
                     Core::MVVM::ObservableData<bool>& step2, Core::MVVM::ObservableData<bool>& step3);

}  // namespace Modules::QuestQueue
