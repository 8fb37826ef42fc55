#pragma once
// The ambient visitors' chairs.
#include "Modules/VisualNpc/VisualNpcChairPoint.h"
#include "Modules/VisualNpc/VisualNpcCellsContainer.h"

namespace Modules::VisualNpc {

class VisualNpcChairPoints : public VisualNpcCellsContainer<VisualNpcChairPoints, VisualNpcChairPoint> {};

}  // namespace Modules::VisualNpc
