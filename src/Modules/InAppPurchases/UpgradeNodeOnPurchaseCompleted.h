#pragma once
// A purchase that raises a progression node one level, once per installation (the two flags are
// stored under the product's guid). A purchase while the node is still locked is kept: the
// product turns Active, NodeWasUpgraded stays false and the node rises when it unlocks.
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/InAppPurchases/IProductListener.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class UpgradeNodeOnPurchaseCompleted : public ::Core::MVVM::ZelBehaviour, public IProductListener {
public:
    engine::Ref<ProductDefinition> _productDefinition;
    engine::Ref<Progression::ProgressionNode> _progressionNode;

    ::Core::MVVM::ObservableData<bool> RestoreWasInitiated{false};
    ::Core::MVVM::ObservableData<bool> NodeWasUpgraded{false};

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ProductDefinition* GetProductDefinition() const override { return _productDefinition.Get(); }
    void OnProductRestored() override;
    void OnDataInstalled();
    void UpgradeNode();

private:
    void ConnectPrefs();
    void OnNodeUnlocked();

    bool _werePrefsConnected = false;
    Progression::ProgressionNode* _watchedNode = nullptr;
};

}  // namespace Modules::InAppPurchases
