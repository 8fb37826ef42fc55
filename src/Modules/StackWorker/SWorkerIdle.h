#pragma once
// Does nothing: the worker stays where it is (a helper player at the end of its work).
#include "Modules/StackWorker/SWorkerAbstract.h"

namespace Modules::StackWorker {

class SWorkerIdle : public SWorkerAbstract {};

}  // namespace Modules::StackWorker
