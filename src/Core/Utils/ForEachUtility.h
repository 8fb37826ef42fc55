#pragma once
// Calls the callback with every element in order; an exception from it stops the walk and passes on.
#include <ranges>

namespace Core::Utils {

struct ForEachUtility {
    template <std::ranges::input_range R, class F>
    static void ForEach(R&& sequence, F&& callback) {
        for (auto&& element : sequence) callback(element);
    }
};

}  // namespace Core::Utils
