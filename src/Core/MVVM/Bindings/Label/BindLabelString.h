#pragma once
// A text value formatted into `mask` on the Text of its own object (see ABindLabel).
#include <string>

#include "Core/MVVM/Bindings/Label/ABindLabel.h"

namespace Core::MVVM::Bindings::Label {

class BindLabelString : public ABindLabel<std::string> {};

}  // namespace Core::MVVM::Bindings::Label
