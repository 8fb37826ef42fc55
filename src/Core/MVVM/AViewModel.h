#pragma once
// Base of every model component that bindings attach to. Its observables are found by name
// through its property table: override Properties (call the base first).
#include "Core/MVVM/IPropertySource.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Core::MVVM {

class AViewModel : public ZelBehaviour, public IPropertySource {
public:
    void Properties(PropertyVisitor&) override {}

protected:
    AViewModel() = default;
};

}  // namespace Core::MVVM
