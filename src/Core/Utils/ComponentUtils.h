#pragma once
// Component picks by full three-dimensional distance.
#include <ranges>

#include <glm/glm.hpp>

#include "Core/Utils/Helper.h"

namespace Core::Utils {

struct ComponentUtils {
    // The component nearest to position; a later one must be strictly closer to replace an
    // earlier one. Dead or null entries are passed over; none for an empty input.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> GetClosest(const R& components, glm::vec3 position) {
        std::ranges::range_value_t<R> best{};
        bool found = false;
        float bestDistance = 0;
        for (const auto& candidate : components) {
            const auto* component = detail::PointerOf(candidate);
            if (!component) continue;
            const glm::vec3 d = component->transform().position() - position;
            const float distance = glm::dot(d, d);
            if (!found || distance < bestDistance) {
                best = candidate;
                bestDistance = distance;
                found = true;
            }
        }
        return best;
    }
};

}  // namespace Core::Utils
