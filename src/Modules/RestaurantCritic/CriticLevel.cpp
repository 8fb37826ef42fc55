/*
 * Answers questions about one critic level from its stored settings: how many of its products can
 * be asked for now, how many of one product an order wants, and how many stars a share of the time
 * earns. Problem checks those settings and reports the first fault it meets as text. Nothing here
 * changes the level.
 */
#include "Modules/RestaurantCritic/CriticLevel.h"

#include <stdexcept>

#include <glm/vec2.hpp>

#include "Core/Utils/MathUtil.h"
#include "Core/Utils/RandomUtils.h"

namespace Modules::RestaurantCritic {

int32_t CriticLevel::AvailableStackablesCount() const {
    int32_t count = 0;
    for (const auto& entry : _stackables)
        if (entry.IsAvailable()) ++count;
    return count;
}

int32_t CriticLevel::GetStackableRandomRequiredCount(const Stacking::Core::StackableDefinition* stackable) const {
    for (const auto& entry : _stackables) {
        if (entry.Stackable() != stackable) continue;
        const auto& range = entry.RandomCount();
        return ::Core::Utils::RandomUtils::RandomInt(glm::ivec2(range.min, range.max));
    }
    throw std::runtime_error("Target stackable was not found!");
}

int32_t CriticLevel::Rating(float fraction) const {
    if (_timeRangeRewards.empty()) throw std::logic_error("A critic level without rating rows cannot rate an order");
    for (const auto& row : _timeRangeRewards)
        if (::Core::Utils::MathUtil::InRange(fraction, row.Range())) return row.Amount();
    // A fraction that no row contains earns the first row's stars, so the order of the rows
    // decides both overlaps and this fallback.
    return _timeRangeRewards.front().Amount();
}

std::string CriticLevel::Problem() const {
    if (_ordersCount < 1) return "a visit needs at least one order, got " + std::to_string(_ordersCount);
    if (_timeRangeRewards.empty()) return "a level needs at least one rating row";
    for (size_t i = 0; i < _stackables.size(); ++i) {
        const auto& range = _stackables[i].RandomCount();
        // The two ends may be stored in either order, so the smaller one is tested: a range of 3
        // to 0 is refused because it could ask for 0.
        if (std::min(range.min, range.max) < 1)
            return "product " + std::to_string(i) + " may be asked for fewer than 1 time";
        if (!_stackables[i].Stackable()) return "product " + std::to_string(i) + " names no item";
    }
    return {};
}

}  // namespace Modules::RestaurantCritic
