/*
 * Turns a product's completion, or its already active state, into one Upgrade of a progression
 * node. The routes in (Completed, data installed, restore, node unlock) meet in UpgradeNode, which
 * checks the stored NodeWasUpgraded flag before acting. When the node is still locked, the
 * component waits on the node's OnUnlocked and enters UpgradeNode again from there.
 */
#include "Modules/InAppPurchases/UpgradeNodeOnPurchaseCompleted.h"

#include "Core/MVVM/ObservableUtils.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::InAppPurchases::UpgradeNodeOnPurchaseCompleted, "UpgradeNodeOnPurchaseCompleted");

namespace Modules::InAppPurchases {

void UpgradeNodeOnPurchaseCompleted::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_productDefinition", _productDefinition);
    v.Field("_progressionNode", _progressionNode);
}

void UpgradeNodeOnPurchaseCompleted::ConnectPrefs() {
    // Called from Awake and again before the flags are used, so a product assigned after Awake
    // still gets its prefs; the guard keeps a later call from connecting them twice.
    if (_werePrefsConnected || !_productDefinition.Get()) return;
    _werePrefsConnected = true;
    const std::string& guid = _productDefinition->guid;
    ::Core::MVVM::ObservableUtils::ConnectPref(RestoreWasInitiated, "RestoreInitiated_" + guid, false);
    ::Core::MVVM::ObservableUtils::ConnectPref(NodeWasUpgraded, "NodeUpgradePerformed_" + guid, false);
}

void UpgradeNodeOnPurchaseCompleted::Awake() { ConnectPrefs(); }

void UpgradeNodeOnPurchaseCompleted::OnEnable() {
    if (!_productDefinition.Get()) return;
    _productDefinition->DataInstalled.AddListener<&UpgradeNodeOnPurchaseCompleted::OnDataInstalled>(this);
    _productDefinition->Completed.AddListener<&UpgradeNodeOnPurchaseCompleted::UpgradeNode>(this);
    // A product that is already Active may raise no further event, so its state is checked once by
    // hand.
    OnDataInstalled();
}

void UpgradeNodeOnPurchaseCompleted::OnDisable() {
    if (_productDefinition.Get()) {
        _productDefinition->DataInstalled.RemoveListener<&UpgradeNodeOnPurchaseCompleted::OnDataInstalled>(this);
        _productDefinition->Completed.RemoveListener<&UpgradeNodeOnPurchaseCompleted::UpgradeNode>(this);
    }
    // Disabling drops a pending wait. The next OnEnable takes it up again through OnDataInstalled,
    // as long as the product is still Active.
    if (_watchedNode) {
        _watchedNode->OnUnlocked.RemoveListener<&UpgradeNodeOnPurchaseCompleted::OnNodeUnlocked>(this);
        _watchedNode = nullptr;
    }
}

void UpgradeNodeOnPurchaseCompleted::OnDataInstalled() {
    if (_productDefinition.Get() && _productDefinition->Active.Value()) UpgradeNode();
}

void UpgradeNodeOnPurchaseCompleted::UpgradeNode() {
    ConnectPrefs();
    if (NodeWasUpgraded.Value() || !_productDefinition.Get()) return;
    _productDefinition->Active.SetValue(true);
    Progression::ProgressionNode* node = _progressionNode.Get();
    if (!node) return;
    if (!node->Unlocked.Value()) {
        // Raised once the node unlocks; the purchase is not lost.
        if (!_watchedNode && isActiveAndEnabled()) {
            // One wait at a time: repeated calls while the node is locked, such as Completed after
            // DataInstalled, add no second listener.
            _watchedNode = node;
            node->OnUnlocked.AddListener<&UpgradeNodeOnPurchaseCompleted::OnNodeUnlocked>(this);
        }
        return;
    }
    node->Upgrade(false);
    // Written only after Upgrade, so each early return above leaves the flag false and a later
    // call can try again.
    NodeWasUpgraded.SetValue(true);
}

// The node's unlock event comes once its level is set, so the raise takes.
void UpgradeNodeOnPurchaseCompleted::OnNodeUnlocked() {
    if (!_watchedNode || !_watchedNode->Unlocked.Value()) return;
    // Ends the wait before the retry, so UpgradeNode finds no watched node and could start a new
    // wait.
    _watchedNode->OnUnlocked.RemoveListener<&UpgradeNodeOnPurchaseCompleted::OnNodeUnlocked>(this);
    _watchedNode = nullptr;
    UpgradeNode();
}

void UpgradeNodeOnPurchaseCompleted::OnProductRestored() {
    ConnectPrefs();
    if (RestoreWasInitiated.Value()) return;
    RestoreWasInitiated.SetValue(true);
    if (_productDefinition.Get() && _productDefinition->Active.Value()) UpgradeNode();
}

}  // namespace Modules::InAppPurchases
