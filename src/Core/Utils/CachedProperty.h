#pragma once
// A value computed at most once per lifetime of real time. The first read always computes; a read
// before the lifetime has run out returns the cached value. The next deadline is set from the time
// read before the getter runs, so a getter that throws leaves the old value cached until then.
#include <functional>
#include <utility>

#include "engine/Time.h"

namespace Core::Utils {

template <class T>
class CachedProperty {
public:
    CachedProperty(std::function<T()> getValue, float lifetime)
        : _getValue(std::move(getValue)), _lifetime(lifetime) {}

    const T& Value() {
        const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
        if (now < _cacheInvalidationTime) return _cachedValue;
        _cacheInvalidationTime = now + _lifetime;
        _cachedValue = _getValue();
        return _cachedValue;
    }
    operator const T&() { return Value(); }

private:
    std::function<T()> _getValue;
    float _lifetime;
    float _cacheInvalidationTime = 0;
    T _cachedValue{};
};

}  // namespace Core::Utils
