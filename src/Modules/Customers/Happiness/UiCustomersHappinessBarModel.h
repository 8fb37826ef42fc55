#pragma once
// Marks the root of the global happiness bar for its bindings.
#include "Core/MVVM/AViewModel.h"

namespace Modules::Customers::Happiness {

class UiCustomersHappinessBarModel : public ::Core::MVVM::AViewModel {};

}  // namespace Modules::Customers::Happiness
