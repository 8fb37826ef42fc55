#pragma once
// An offer button with an endless countdown: before its first frame it performs the action when
// it is not resting (the rest starts and the time of use is stored), and performs it again each
// time it recharges. Each CooldownTick shows the remaining time as "hh:mm:ss" (rounded to the
// millisecond first, hours within the day) in TimerText, which the label follows.
#include <string>

#include "Core/MVVM/ObservableData.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RechargeableActions/RechargeableActionHandler.h"
#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::RechargeableActions {

class FakeTimerOfferButtonViewModel : public engine::Behaviour {
public:
    engine::Ref<RechargeableActionHandler> _rechargeableActionHandler;
    engine::Ref<engine::Text> _remainingTimeOutput;

    Core::MVVM::ObservableData<std::string> TimerText{std::string()};

    RechargeableActionDefinition* ActionDefinition() const;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    void OnRecharged();
    void OnCooldownTick(const float& remaining);
    void OnTimerText(const std::string& text);

    // "{0:D2}:{1:D2}:{2:D2}" of the hours (within the day), minutes and seconds.
    static void FormatTimer(std::string& out, float remainingSeconds);

private:
    engine::Ref<RechargeableActionDefinition> _listened;
    std::string _buffer;
};

}  // namespace Modules::RechargeableActions
