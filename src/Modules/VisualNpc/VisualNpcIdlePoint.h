#pragma once
// A spot where a visitor stands for a while.
#include "Modules/Navigation/UnitCellContainer.h"

namespace Modules::VisualNpc {

class VisualNpcIdlePoint : public Navigation::UnitCellContainer {};

}  // namespace Modules::VisualNpc
