#pragma once
// The root of a cleaning display (the progress bar over the player).
#include "Core/MVVM/AViewModel.h"

namespace Modules::CleaningBase {

class UiCleaningDisplayModel : public Core::MVVM::AViewModel {};

}  // namespace Modules::CleaningBase
