#pragma once
// How a value is tested against a binding's `condition`: Exact (floats: closer than the
// smallest positive float, so equality), Min (at least), Max (at most). Any other mode value
// throws std::out_of_range; content can only name the three, and a wrong name is a content error
// naming the binding (ComparsionModeField).
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/FieldVisitor.h"

namespace Core::MVVM::Bindings {

enum class ComparsionMode : int32_t { Exact = 0, Min = 1, Max = 2 };

template <class T>
bool Compare(ComparsionMode mode, T value, T condition) {
    switch (mode) {
        case ComparsionMode::Exact:
            if constexpr (std::is_floating_point_v<T>)
                return std::fabs(value - condition) < std::numeric_limits<float>::denorm_min();
            else
                return value == condition;
        case ComparsionMode::Min:
            return value >= condition;
        case ComparsionMode::Max:
            return value <= condition;
    }
    throw std::out_of_range("ComparsionMode " + std::to_string(static_cast<int32_t>(mode)) + " is outside 0..2");
}

// Reads the `mode` field; an unknown name fails the load with the binding's type name in the
// message (pass typeid(*this)).
void ComparsionModeField(engine::FieldVisitor& v, const std::type_info& binding, ComparsionMode& mode);

}  // namespace Core::MVVM::Bindings

template <>
struct engine::EnumNames<Core::MVVM::Bindings::ComparsionMode> {
    static constexpr EnumName values[] = {{"Exact", 0}, {"Min", 1}, {"Max", 2}};
};
