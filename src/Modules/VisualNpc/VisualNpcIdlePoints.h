#pragma once
// The ambient visitors' idle points.
#include "Modules/VisualNpc/VisualNpcIdlePoint.h"
#include "Modules/VisualNpc/VisualNpcCellsContainer.h"

namespace Modules::VisualNpc {

class VisualNpcIdlePoints : public VisualNpcCellsContainer<VisualNpcIdlePoints, VisualNpcIdlePoint> {};

}  // namespace Modules::VisualNpc
