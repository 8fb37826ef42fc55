#pragma once
// Shows and hides its own object by scaling it in and out by whether the value is in the
// `condition` range (see ABindActiveScaleRange).
#include "Core/MVVM/Bindings/ABindActiveScaleRange.h"

namespace Core::MVVM::Bindings {

class BindActiveScaleFloatRange : public ABindActiveScaleRange<float> {};

}  // namespace Core::MVVM::Bindings
