#pragma once
// The model of one full-screen window: whether it is open (Visible), whether the button that
// opens it is shown yet (ButtonVisible: once unlockNode reaches unlockLevel) and the number of
// notifications on that button. The views and the buttons writing Visible are scene data; models
// living under a window find it as their nearest parent ModelWindow.
//
// A window without an unlock node always shows its button. Counts written through
// SetNotificationAmount never go below 0.
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Window {

class ModelWindow : public Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> unlockNode;
    int32_t unlockLevel = 1;

    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<bool> ButtonVisible{false};
    Core::MVVM::ObservableData<int32_t> NotificationAmount{0};

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("unlockNode", unlockNode);
        v.Field("unlockLevel", unlockLevel);
    }
    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("ButtonVisible", ButtonVisible);
        v.Property("NotificationAmount", NotificationAmount);
    }

    void Awake() override;
    void OnDestroy() override;

    void OnUnlockNodeLevel(const int32_t& level);
    // NotificationAmount = max(amount, 0).
    void SetNotificationAmount(int32_t amount);

private:
    engine::Ref<Progression::ProgressionNode> _subscribed;
};

}  // namespace Modules::Window
