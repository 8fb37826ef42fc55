#pragma once
// Component base that keeps the component in its type's entity set while it is enabled.
// T is the deriving class itself:  class ToggleArea : public MarkerEntity<ToggleArea> { ... };
// Subclasses overriding OnEnable or OnDisable call the base.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/ZelBehaviour.h"

namespace Core::DependencyManagement {

template <class T>
class MarkerEntity : public MVVM::ZelBehaviour {
public:
    static EntitySet<T>& Set() { return ZelLocator::Set<T>(); }

    void OnEnable() override { Set().Add(static_cast<T*>(this)); }
    void OnDisable() override { Set().Remove(static_cast<T*>(this)); }

protected:
    MarkerEntity() = default;
};

}  // namespace Core::DependencyManagement
