#pragma once
// An action that rests after each use (the daily offer, the critic's visit, calling a helper), as
// observables and commands shared by whoever performs, resets or shows it. Its node's guid names
// the stored time of the last use ("action_time_" + guid); the observables themselves are not
// stored and live with the asset for the whole run.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/Asset.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RechargeableActions {

class RechargeableActionDefinition final : public engine::Asset {
public:
    engine::Ref<Progression::ProgressionNode> _node;

    Core::MVVM::ObservableData<bool> InCooldown{false};
    Core::MVVM::ObservableData<float> RemainingTime{0.0f};
    Core::MVVM::ObservableCommand<> Performed;
    Core::MVVM::ObservableCommand<float> CooldownTick;
    Core::MVVM::ObservableCommand<> Recharged;
    Core::MVVM::ObservableCommand<> Reset;

    Progression::ProgressionNode* Node() const { return _node.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        engine::Asset::Fields(v);
        v.Field("_node", _node);
    }
};

}  // namespace Modules::RechargeableActions
