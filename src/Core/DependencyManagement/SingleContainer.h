#pragma once
// Holds the one registered service of type T as an observable value, so listeners learn every
// registration and unregistration (and a new listener gets the current service or none at
// once). The last service attached wins; detaching clears only when that same instance is
// registered, so a replaced service never removes its successor.
//
// Resolve answers the registered reference even when that object was destroyed without
// detaching (the reference then reads as dead and `->` throws MissingReferenceError); only a
// container with nothing registered fails, with "Service <T> not registered".
#include <stdexcept>
#include <string>
#include <type_traits>

#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/TypeName.h"
#include "engine/Object.h"

namespace Core::DependencyManagement {

template <class T>
class SingleContainer {
    static_assert(std::is_polymorphic_v<T>, "services are engine objects (or interfaces they implement)");

public:
    using Value = engine::Ref<T>;

    SingleContainer() = default;
    SingleContainer(const SingleContainer&) = delete;
    SingleContainer& operator=(const SingleContainer&) = delete;

    MVVM::ObservableData<Value>& Observable() { return _observable; }
    const MVVM::ObservableData<Value>& Observable() const { return _observable; }

    void Attach(T* service) { _observable.SetValue(Value(service)); }

    void Detach(T* service) {
        if (_observable.Value() == Value(service)) _observable.SetValue(Value());
    }

    // Throws std::runtime_error when nothing is registered, unless ignoreEmpty (then none).
    Value Resolve(bool ignoreEmpty = false) const {
        const Value& value = _observable.Value();
        if (value.Anchor()) return value;
        if (!ignoreEmpty) throw std::runtime_error("Service " + MVVM::ShortTypeName<T>() + " not registered");
        return Value();
    }

private:
    MVVM::ObservableData<Value> _observable;
};

}  // namespace Core::DependencyManagement
