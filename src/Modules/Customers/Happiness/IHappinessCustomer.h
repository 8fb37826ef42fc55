#pragma once
// A customer whose waiting is timed: it emits StartHappiness when its waiting begins and
// ApplyHappiness when it is done, so its happiness model can start the clock and apply it.
#include "Core/MVVM/ObservableCommand.h"

namespace Modules::Customers::Happiness {

class IHappinessCustomer {
public:
    virtual ~IHappinessCustomer() = default;
    virtual ::Core::MVVM::ObservableCommand<>& StartHappiness() = 0;
    virtual ::Core::MVVM::ObservableCommand<>& ApplyHappiness() = 0;
};

}  // namespace Modules::Customers::Happiness
