#pragma once
// Switches the layout group on its own object (horizontal, vertical or grid) on while the value
// is true; a switched-off group leaves its children where they are. There is no one kind of
// group to add, so an object without one is left alone.
#include "Core/MVVM/ABindingData.h"

namespace Core::MVVM::Bindings {

class BindLayoutGroupEnabled : public ABindingData<bool> {
public:
    void OnValue(const bool& value) override;
};

}  // namespace Core::MVVM::Bindings
