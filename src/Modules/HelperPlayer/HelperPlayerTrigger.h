#pragma once
// The helper zone: the player entering it opens the helper window, unless the invitation rests
// or a helper is at work. Only the player's own model counts: a worker or a helper walking in
// opens nothing and emits nothing. CooldownText counts the rest in total minutes and seconds
// ("62:05" for 3725 s, "0:59" for 59.9 s).
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/HelperPlayer/ServiceHelperPlayer.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::HelperPlayer {

class UiHelperPlayerWindowModel;

class HelperPlayerTrigger : public ::Core::MVVM::AViewModel {
public:
    engine::Ref<ServiceHelperPlayer> _service;
    engine::Ref<Progression::ProgressionNode> _node;

    ::Core::MVVM::ObservableData<bool> IsPlayerInTrigger{false};
    ::Core::MVVM::ObservableData<std::string> CooldownText{std::string()};
    ::Core::MVVM::ObservableCommand<> PlayerEnter;
    ::Core::MVVM::ObservableCommand<> WindowOpened;
    ::Core::MVVM::ObservableCommand<> PlayerExit;
    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    RechargeableActions::RechargeableActionDefinition* ActionDefinition() const;
    static UiHelperPlayerWindowModel* WindowModel();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnTrigger(const TriggerSystem::SignalTrigger& signal);
    void OnEnter();
    void OnExit();
    void OnCooldownTick(const float& remainingTime);

    static std::string FormatCooldown(float remainingSeconds);

private:
    engine::Ref<RechargeableActions::RechargeableActionDefinition> _subscribed;
};

}  // namespace Modules::HelperPlayer
