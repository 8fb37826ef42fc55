/*
 * Points the player to an upgrade by comparing the upgrade window's state with the wanted tab.
 * QuestUpdate looks the layout up again on each visible update and passes two facts, window shown
 * and tab shown, to ShowWindowHints. Completion is separate and depends on the node's level alone.
 */
#include "Modules/QuestQueue/QuestUpgradeUI.h"

#include "Modules/Progression/VMProgressionLayout.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::QuestQueue::QuestUpgradeUI, "QuestUpgradeUI");

namespace Modules::QuestQueue {

void ShowWindowHints(bool windowVisible, bool tabShown, Core::MVVM::ObservableData<bool>& step1,
                     Core::MVVM::ObservableData<bool>& step2, Core::MVVM::ObservableData<bool>& step3) {
    // Exactly one hint is on for any input: a visible window on another tab gives false, true,
    // false, and a hidden window gives Step1 whatever `tabShown` says.
    step1.SetValue(!windowVisible);
    step2.SetValue(windowVisible && !tabShown);
    step3.SetValue(windowVisible && tabShown);
}

void QuestUpgradeUI::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("tabIndex", tabIndex);
    v.Field("node", node);
    v.Field("targetLevel", targetLevel);
}

void QuestUpgradeUI::Properties(Core::MVVM::PropertyVisitor& v) {
    AQuest::Properties(v);
    v.Property("Step1", Step1);
    v.Property("Step2", Step2);
    v.Property("Step3", Step3);
}

void QuestUpgradeUI::QuestUpdate() {
    AQuest::QuestUpdate();
    if (!Visible.Value()) return;
    auto layout = Progression::VMProgressionLayout::Container.Resolve(true);
    Window::ModelWindow* window = layout ? layout->Window() : nullptr;
    const bool shown = window && window->Visible.Value();
    bool onTab = false;
    // The tab is looked up only while the window shows, so a bad `tabIndex` is not reported before
    // then.
    if (shown) {
        const Progression::DataProgressionTab* wanted = layout->GetTabInfo(tabIndex);
        if (!wanted && !_warned) {
            engine::Log::Warning("QuestUpgradeUI on " + gameObject().name() + ": tab " + std::to_string(tabIndex) + " is outside the upgrade window's tabs", this);
            _warned = true;
        }
        // The null check on `wanted` keeps an unknown tab from matching empty content.
        onTab = wanted && layout->Content.Value().Get() == wanted;
    }
    ShowWindowHints(shown, onTab, Step1, Step2, Step3);
}

}  // namespace Modules::QuestQueue
