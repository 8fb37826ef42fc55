#pragma once
// Writes the lawns' cut share to the area's cleaning share every frame while a cleaning runs.
#include "Core/MVVM/AViewModel.h"

namespace Modules::LawnMowing {

class LawnMowingCounterModel : public Core::MVVM::AViewModel {
public:
    void Update() override;
};

}  // namespace Modules::LawnMowing
