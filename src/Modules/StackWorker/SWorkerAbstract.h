#pragma once
// Base of a stack worker's states: the framework state plus a per-frame Tick the worker's owner
// drives.
#include "Core/StateMachine/AState.h"

namespace Modules::StackWorker {

class VMStackWorker;

class SWorkerAbstract : public ::Core::StateMachine::AState<VMStackWorker, SWorkerAbstract> {
public:
    virtual void Tick() {}
};

}  // namespace Modules::StackWorker
