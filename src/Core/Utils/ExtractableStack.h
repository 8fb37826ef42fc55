#pragma once
// A stack whose elements can also leave from the middle (the joystick keeps its listeners in one,
// so only the newest hears input). Items run bottom to top. Reading an empty stack is not an
// error: Pop gives the element type's empty value.
#include <list>
#include <utility>

namespace Core::Utils {

template <class T>
class ExtractableStack {
public:
    bool Empty() const { return _items.empty(); }
    int Count() const { return static_cast<int>(_items.size()); }
    // Bottom to top.
    const std::list<T>& Items() const { return _items; }

    void Push(T item) { _items.push_back(std::move(item)); }

    // Removes the first element equal to item, searching from the bottom; none equal: nothing.
    void Remove(const T& item) {
        for (auto it = _items.begin(); it != _items.end(); ++it) {
            if (*it == item) {
                _items.erase(it);
                return;
            }
        }
    }

    // The top element, which stays; false (and the empty value) when empty.
    bool TryTop(T& item) const {
        if (_items.empty()) {
            item = T{};
            return false;
        }
        item = _items.back();
        return true;
    }

    T Pop() {
        if (_items.empty()) return T{};
        T top = std::move(_items.back());
        _items.pop_back();
        return top;
    }

    // The topmost element the filter accepts, removed as Remove would (the first equal one from
    // the bottom). When the filter accepts nothing, nothing is removed and the empty value returns:
    // an element that merely equals the empty value (a 0, a null) was not accepted, so it stays.
    template <class Filter>
    T Pop(Filter&& allowedFilter) {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (allowedFilter(static_cast<const T&>(*it))) {
                T found = *it;
                Remove(found);
                return found;
            }
        }
        return T{};
    }

private:
    std::list<T> _items;
};

}  // namespace Core::Utils
