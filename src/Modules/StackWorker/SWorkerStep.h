#pragma once
// Decides at once: an empty-handed worker looks for a source, a loaded one for a target.
#include "Modules/StackWorker/SWorkerAbstract.h"

namespace Modules::StackWorker {

class SWorkerStep : public SWorkerAbstract {
public:
    void Enter() override;
};

}  // namespace Modules::StackWorker
