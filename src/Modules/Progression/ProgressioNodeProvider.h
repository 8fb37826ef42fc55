#pragma once
// A view model holding one node (base of route points and point paths). Its node's
// observables are forwarded without checks (MissingReferenceError without a node) and listed
// for bindings as "IsUnlocked" and "Progress".
#include <cstdint>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Progression {

class ProgressioNodeProvider : public Core::MVVM::AViewModel {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;

    ProgressionNode& Node() const { return *_node; }
    void SetNode(engine::Ref<ProgressionNode> node) { _node = std::move(node); }
    Core::MVVM::ObservableData<bool>& IsUnlocked() const { return _node->Unlocked; }
    Core::MVVM::ObservableData<int32_t>& Progress() const { return _node->Progress; }

protected:
    engine::Ref<ProgressionNode> _node;
};

}  // namespace Modules::Progression
