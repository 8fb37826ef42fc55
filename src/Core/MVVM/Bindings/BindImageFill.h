#pragma once
// Writes its value into the fill amount of the Image on its own object, adding an Image when
// the object has none. Values outside 0..1 pass unchanged; the image clamps when drawn.
#include "Core/MVVM/ABindingData.h"

namespace Core::MVVM::Bindings {

class BindImageFill : public ABindingData<float> {
public:
    void OnValue(const float& value) override;
};

}  // namespace Core::MVVM::Bindings
