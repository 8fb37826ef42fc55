#pragma once
// The robot cleans while its booster runs: along a chosen path, point after point, a new path
// after the last point. Without an unlocked path or an available point it drives back to its
// parking spot and chooses again there (warning once).
#include "Modules/CleaningBase/ICleaner.h"
#include "engine/Object.h"
#include "engine/State.h"

namespace Modules::CleaningBase {
class IServiceCleaning;
}

namespace Modules::CleaningBase::States {

class CleaningState : public engine::State<ICleaner> {
public:
    CleaningState(ICleaner& cleaner, IServiceCleaning& service);

    void OnEnter() override;
    void OnRun() override;

private:
    void Choose();

    engine::Ref<IServiceCleaning> _serviceCleaning;
    bool _warned = false;
};

}  // namespace Modules::CleaningBase::States
