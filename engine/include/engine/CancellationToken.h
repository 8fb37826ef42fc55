#pragma once
// Cancellation for asynchronous tasks. A token fires when its source is cancelled, or, for a
// token handed out by an object, when that object is destroyed. An empty token never fires.
#include <memory>

#include "engine/Object.h"

namespace engine {

class CancellationToken {
public:
    CancellationToken() = default;
    // Fires when the object is destroyed.
    static CancellationToken OnDestroyOf(const Object& owner) {
        CancellationToken t;
        t._state = owner.LifeAnchor();
        t._boundToObject = true;
        return t;
    }

    bool IsCancellationRequested() const {
        if (!_state) return false;
        return _state->cancelled || (_boundToObject && _state->object == nullptr);
    }
    bool CanBeCancelled() const { return static_cast<bool>(_state); }

private:
    friend class CancellationTokenSource;
    std::shared_ptr<detail::LifeState> _state;
    bool _boundToObject = false;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::LifeState>()) {}
    void Cancel() { _state->cancelled = true; }
    bool IsCancellationRequested() const { return _state->cancelled; }
    CancellationToken Token() const {
        CancellationToken t;
        t._state = _state;
        return t;
    }

private:
    std::shared_ptr<detail::LifeState> _state;
};

}  // namespace engine
