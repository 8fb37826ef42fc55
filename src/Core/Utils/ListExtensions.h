#pragma once
// Constant-time removal that does not keep order: the last element moves into the gap. An index
// past the end throws std::out_of_range.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Core::Utils {

struct ListExtensions {
    template <class T>
    static void RemoveUnorderedAt(std::vector<T>& list, size_t index) {
        if (index >= list.size()) throw std::out_of_range("RemoveUnorderedAt: index past the end");
        if (index + 1 != list.size()) list[index] = std::move(list.back());
        list.pop_back();
    }
};

}  // namespace Core::Utils
