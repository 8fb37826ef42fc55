#pragma once
// Behaviour: a component with an enabled flag and the lifecycle callbacks.
//
// Awake runs once, when the object is first active in the hierarchy (for an object that is
// active when the component is added, inside AddComponent). OnEnable/OnDisable run on every
// change of "active and enabled". Start runs at step 3 of the first frame after the first
// enable, before the first Update. Update/LateUpdate are called only on classes that override
// them. OnDestroy runs in the destroy pass for awakened behaviours. Every callback runs in a
// guard: an exception is logged and the engine goes on with the next component.
//
// Callbacks are public virtuals so the engine can tell at compile time which a class
// overrides; an override may be declared in any access section.
#include <cstdint>
#include <type_traits>

#include "engine/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Awakened, enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return _enabledState; }
    bool HasStarted() const { return _started; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    enum Callback : uint8_t { kUpdate = 1, kLateUpdate = 2 };

protected:
    Behaviour() { _isBehaviour = true; }

private:
    friend class Engine;
    template <class T>
    friend struct BehaviourTraits;
    bool _enabled = true;
    bool _enabledState = false;
    bool _awakened = false;
    bool _started = false;
    bool _startPending = false;
    bool _everEnabled = false;
    bool _destroyCallbacksRun = false;
    uint8_t _callbacks = 0;
    int32_t _updateSlot = -1;
    int32_t _lateSlot = -1;
};

// Which per-frame callbacks a class overrides. A name that is not publicly accessible from
// here was redeclared by a derived class, so it counts as overridden.
template <class T>
struct BehaviourTraits {
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        else
            return true;
    }
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        else
            return true;
    }
    static constexpr uint8_t Mask() {
        return (OverridesUpdate() ? Behaviour::kUpdate : 0) | (OverridesLateUpdate() ? Behaviour::kLateUpdate : 0);
    }
    static void Apply(Behaviour& b) { b._callbacks = Mask(); }
};

// Sets up a freshly made component of type T for the engine (callback mask).
template <class T>
void PrepareComponent(T& component) {
    if constexpr (std::is_base_of_v<Behaviour, T>) BehaviourTraits<T>::Apply(component);
}

}  // namespace engine
