/*
 * Sets ButtonVisible from the level of an unlock node, listening to its Progress from Awake until
 * OnDestroy.
 */
#include "Modules/Window/ModelWindow.h"

#include <algorithm>

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Window::ModelWindow, "ModelWindow");

namespace Modules::Window {

void ModelWindow::Awake() {
    Progression::ProgressionNode* node = unlockNode.Get();
    if (!node) {
        // Nothing gates it: the window is reachable from the start.
        ButtonVisible.SetValue(true);
        return;
    }
    // OnDestroy unsubscribes from this remembered node, so reassigning unlockNode in between can't
    // misdirect the removal.
    _subscribed = unlockNode;
    node->Progress.AddListener<&ModelWindow::OnUnlockNodeLevel>(this);
}

void ModelWindow::OnDestroy() {
    if (Progression::ProgressionNode* node = _subscribed.Get())
        node->Progress.RemoveListener<&ModelWindow::OnUnlockNodeLevel>(this);
    _subscribed = nullptr;
}

// With unlockLevel 3, level 2 hides the button and level 3 shows it.
void ModelWindow::OnUnlockNodeLevel(const int32_t& level) { ButtonVisible.SetValue(level >= unlockLevel); }

void ModelWindow::SetNotificationAmount(int32_t amount) { NotificationAmount.SetValue(std::max(amount, 0)); }

}  // namespace Modules::Window
