#pragma once
// Decides at once: an empty-handed worker looks for a source, a loaded one for a target.
#include "Modules/StackWorker/SWorkerAbstract.h"

namespace Modules::StackWorker {

class SWorkerStep : public SWorkerAbstract {
public:
    static constexpr int Slot = 0;  // in the worker's reused states
    void Enter() override;
};

}  // namespace Modules::StackWorker
