#pragma once
// The ambient visitors' stroll paths.
#include "Modules/Navigation/UnitSplineContainer.h"
#include "Modules/VisualNpc/VisualNpcCellsContainer.h"

namespace Modules::VisualNpc {

class FollowSplineNpcSplines : public VisualNpcCellsContainer<FollowSplineNpcSplines, Navigation::UnitSplineContainer> {};

}  // namespace Modules::VisualNpc
