#pragma once
// Switches a collider on and off from a boolean: enabled while the value differs from
// `_invert`. A missing collider is tolerated (nothing happens).
#include "Core/MVVM/ABindingData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::MVVM {

template <class T>
class ABindComponentActive : public ABindingData<bool> {
public:
    void Fields(engine::FieldVisitor& v) override {
        ABindingData<bool>::Fields(v);
        v.Field("_collider", _collider);
        v.Field("_invert", _invert);
    }

    void OnValue(const bool& value) override {
        if (T* collider = _collider.Get()) collider->SetEnabled(value != _invert);
    }

protected:
    ABindComponentActive() = default;

    engine::Ref<T> _collider;
    bool _invert = false;
};

}  // namespace Core::MVVM
