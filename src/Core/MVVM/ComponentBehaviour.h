#pragma once
// A component that needs one T from this object or its ancestors (inactive ones included).
// A found T is cached; a miss, or a cached T that was destroyed since, searches again.
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"

namespace Core::MVVM {

template <class T>
class ComponentBehaviour : public ZelBehaviour {
public:
    T* VM() {
        if (T* cached = _viewModel.Get()) return cached;
        T* found = GetComponentInParent<T>(true);
        _viewModel.Reset(found);
        return found;
    }

private:
    engine::Ref<T> _viewModel;
};

}  // namespace Core::MVVM
