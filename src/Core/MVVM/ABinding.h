#pragma once
// Base of the binding components: a binding names a property of the nearest view model on its
// own object or above (inactive objects included) and reacts to it. `property` is the name
// used when the binding's reference names none.
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"

namespace Core::MVVM {

class ABinding : public ZelBehaviour {
public:
    std::string property;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("property", property);
    }

    // Whether the reference resolves; diagnostics only.
    virtual bool IsValid() = 0;

protected:
    ABinding() = default;

    // Fills what the reference leaves open: the property name, and the view model.
    template <class Reference>
    void Complete(Reference& reference) {
        if (reference.property.empty()) reference.property = property;
        if (!reference.viewModel.IsAlive()) reference.viewModel.Reset(GetComponentInParent<AViewModel>(true));
    }
};

}  // namespace Core::MVVM
