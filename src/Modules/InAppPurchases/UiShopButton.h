#pragma once
// The HUD's shop button, a single service: its node (shown to bindings as NodeProgress) and the
// button that opens the window.
#include <cstdint>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"

namespace Modules::InAppPurchases {

class UiShopButton : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<UiShopButton>& Container;

    engine::Ref<Progression::ProgressionNode> _node;
    engine::Ref<engine::Button> _button;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

private:
    Core::MVVM::ObservableData<int32_t> _noNode{0};
};

}  // namespace Modules::InAppPurchases
