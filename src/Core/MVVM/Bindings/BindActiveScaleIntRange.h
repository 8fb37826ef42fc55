#pragma once
// Shows and hides its own object by scaling it in and out by whether the value is in the
// `condition` range (see ABindActiveScaleRange).
#include <cstdint>

#include "Core/MVVM/Bindings/ABindActiveScaleRange.h"

namespace Core::MVVM::Bindings {

class BindActiveScaleIntRange : public ABindActiveScaleRange<int32_t> {};

}  // namespace Core::MVVM::Bindings
