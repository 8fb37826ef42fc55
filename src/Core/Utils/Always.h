#pragma once
// The accept-everything filter (item filters pass Always::True to take any item).
namespace Core::Utils {

struct Always {
    template <class T>
    static bool True(const T&) {
        return true;
    }
};

}  // namespace Core::Utils
