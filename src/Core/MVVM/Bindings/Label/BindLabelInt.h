#pragma once
// An integer value formatted into `mask` on the Text of its own object (see ABindLabel).
#include <cstdint>

#include "Core/MVVM/Bindings/Label/ABindLabel.h"

namespace Core::MVVM::Bindings::Label {

class BindLabelInt : public ABindLabel<int32_t> {};

}  // namespace Core::MVVM::Bindings::Label
