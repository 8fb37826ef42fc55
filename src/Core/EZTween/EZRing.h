#pragma once
// EZRing<T>: a first-in first-out ring of move-only values. The tween queues and the step pool
// cycle their steps through it every frame; unlike std::deque it never allocates or frees while
// its size stays within the capacity it has reached.
#include <cstddef>
#include <utility>
#include <vector>

namespace Core::EZTween {

template <class T>
class EZRing {
public:
    explicit EZRing(size_t capacity = 0) : _slots(capacity) {}

    bool empty() const { return _count == 0; }
    size_t size() const { return _count; }
    size_t capacity() const { return _slots.size(); }

    T& front() { return _slots[_head]; }
    const T& front() const { return _slots[_head]; }
    // The i-th value from the front.
    T& operator[](size_t i) { return _slots[(_head + i) % _slots.size()]; }

    void push_back(T value) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) % _slots.size()] = std::move(value);
        ++_count;
    }
    T pop_front() {
        T value = std::move(_slots[_head]);
        _slots[_head] = T();
        _head = (_head + 1) % _slots.size();
        --_count;
        if (_count == 0) _head = 0;
        return value;
    }
    // Asks the cache for the front value and the place of the next push.
    void Prefetch() const {
        if (_slots.empty()) return;
        __builtin_prefetch(&_slots[_head]);
        __builtin_prefetch(&_slots[(_head + _count) % _slots.size()]);
    }
    void swap(EZRing& other) noexcept {
        _slots.swap(other._slots);
        std::swap(_head, other._head);
        std::swap(_count, other._count);
    }

private:
    void Grow() {
        std::vector<T> larger(_slots.empty() ? 8 : _slots.size() * 2);
        for (size_t i = 0; i < _count; ++i) larger[i] = std::move((*this)[i]);
        _slots.swap(larger);
        _head = 0;
    }

    std::vector<T> _slots;
    size_t _head = 0;
    size_t _count = 0;
};

}  // namespace Core::EZTween
