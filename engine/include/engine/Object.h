#pragma once
// Object: the base of game objects, components and assets. Ref<T>: a weak reference that
// reads as none once its object is destroyed and never dangles.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object;

namespace detail {
// Shared by an object and every Ref to it; outlives the object. `object` is cleared when the
// object is destroyed (at the end of its destroy callbacks), before its memory is released.
struct LifeState {
    Object* object = nullptr;
    bool cancelled = false;  // also used by cancellation tokens that are not objects
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int GetInstanceID() const { return _instanceId; }
    // Live from creation until its destruction completes.
    bool IsAlive() const { return _life && _life->object != nullptr; }

    // Engine internals: the liveness anchor shared with references.
    const std::shared_ptr<detail::LifeState>& LifeAnchor() const { return _life; }
    // Marks the object dead: every Ref reads as none from now on.
    void MarkDestroyed();

protected:
    std::string _name;

private:
    std::shared_ptr<detail::LifeState> _life;
    int _instanceId;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        if (U* u = other.Get()) Reset(static_cast<T*>(u));
    }

    // The object while it is live, else null.
    T* Get() const { return (_life && _life->object) ? _ptr : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // Throws MissingReferenceError when the object is gone (or was never set).
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    T* Checked() const {
        T* p = Get();
        if (!p) {
            throw MissingReferenceError(_life ? "The object of type " + TypeName() +
                                                    " has been destroyed but you are still trying to access it."
                                              : "The reference of type " + TypeName() + " is not set.");
        }
        return p;
    }

    void Reset(T* object = nullptr) {
        _ptr = object;
        _life = nullptr;
        if (!object) return;
        const Object* o = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            o = object;
        else
            o = dynamic_cast<const Object*>(object);  // an interface a component implements
        if (o) _life = o->LifeAnchor();
        else _ptr = nullptr;
    }

    // True when both name the same object (dead or alive), or both are empty.
    template <class U>
    bool SameAs(const Ref<U>& other) const {
        return _life == other.Anchor();
    }
    bool operator==(const Ref& other) const { return _life == other._life; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return Get() == other; }

    // Set once and destroyed since (as opposed to never set).
    bool WasDestroyed() const { return _life && !_life->object; }
    const std::shared_ptr<detail::LifeState>& Anchor() const { return _life; }

private:
    static std::string TypeName();
    T* _ptr = nullptr;
    std::shared_ptr<detail::LifeState> _life;
};

std::string DemangledTypeName(const std::type_info& type);

template <class T>
std::string Ref<T>::TypeName() {
    return DemangledTypeName(typeid(T));
}

// Casting helpers for references.
template <class T, class U>
Ref<T> DynamicRefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.Get()));
}

}  // namespace engine
