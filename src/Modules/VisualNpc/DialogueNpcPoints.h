#pragma once
// The ambient visitors' dialogue points.
#include "Modules/VisualNpc/DialogueNpcPoint.h"
#include "Modules/VisualNpc/VisualNpcCellsContainer.h"

namespace Modules::VisualNpc {

class DialogueNpcPoints : public VisualNpcCellsContainer<DialogueNpcPoints, DialogueNpcPoint> {};

}  // namespace Modules::VisualNpc
