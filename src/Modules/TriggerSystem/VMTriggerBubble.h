#pragma once
// A model that shows a bubble while its zone is occupied: Enter shows it, Exit hides it (also
// while another invoker is still inside), Stay changes nothing.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/TriggerSystem/SignalTrigger.h"

namespace Modules::TriggerSystem {

class VMTriggerBubble : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<bool> BubbleVisible{false};
    Core::MVVM::ObservableCommand<SignalTrigger> CommandTrigger;

    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnTrigger(const SignalTrigger& signal);
};

}  // namespace Modules::TriggerSystem
