#pragma once
// Watches one booster and reports each start and end. Every frame BoosterStatus takes the
// booster's Active; each change (and the first value when enabled) emits BoosterStatusChanged
// with the status and the launch count read at that moment. Referenced directly, not through
// the locator. Without a booster the status reads inactive.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Boosters/BoosterDefinition.h"
#include "Modules/Boosters/BoosterStateTrackerPayload.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::Boosters {

class ServiceBoosterStateTracker : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<BoosterDefinition> booster;
    Core::MVVM::ObservableData<bool> BoosterStatus{false};
    Core::MVVM::ObservableCommand<BoosterStateTrackerPayload> BoosterStatusChanged;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void OnBoosterStatus(const bool& status);
};

}  // namespace Modules::Boosters
