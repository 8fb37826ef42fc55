#pragma once
// View-model base of components driven by one node (upgraders, conveyors, worker spawners,
// vending counters...). The node's observables are listed for bindings under "NodeUnlocked",
// "OnNodeUnlocked", "NodeProgress" and "OnNodeProgress"; without a node they are listed as
// none (a binding stays silent) rather than failing every lookup on the model.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

class VMNodeProvider : public Core::MVVM::AViewModel {
public:
    engine::Ref<ProgressionNode> node;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    // The node; throws std::runtime_error "No node found!" without one.
    ProgressionNode& GetNode() const;

    Core::MVVM::ObservableData<bool>& NodeUnlocked() const { return GetNode().Unlocked; }
    Core::MVVM::ObservableCommand<>& OnNodeUnlocked() const { return GetNode().OnUnlocked; }
    Core::MVVM::ObservableData<int32_t>& NodeProgress() const { return GetNode().Progress; }
    Core::MVVM::ObservableCommand<>& OnNodeProgress() const { return GetNode().OnProgress; }

protected:
    VMNodeProvider() = default;
};

}  // namespace Modules::Progression
