#pragma once
// Switches the scroll view on its own object (added when missing) on while the value is true;
// a switched-off scroll view ignores drags and keeps its content where it is.
#include "Core/MVVM/ABindingData.h"

namespace Core::MVVM::Bindings {

class BindScrollRectEnabled : public ABindingData<bool> {
public:
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
