#pragma once
// Range checks for numbers that nlohmann-json is about to read into integers. The library
// converts a float to an integer with a plain cast, which is undefined out of range (3e9 read
// into an int32_t); these checks refuse such a number first. Only the JSON type's own members
// are used, so this header needs nothing beyond <nlohmann/json_fwd.hpp> at the caller.
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace engine::json {

namespace detail {
template <class T, class = void>
struct HasMappedType : std::false_type {};
template <class T>
struct HasMappedType<T, std::void_t<typename T::mapped_type>> : std::true_type {};
template <class T, class = void>
struct HasValueType : std::false_type {};
template <class T>
struct HasValueType<T, std::void_t<typename T::value_type>> : std::true_type {};
template <class T>
struct IsString : std::false_type {};
template <class C, class Tr, class A>
struct IsString<std::basic_string<C, Tr, A>> : std::true_type {};
}  // namespace detail

// Throws the JSON type's out_of_range error when `j`, read as a T, would convert a float
// outside the range of an integer of T. Looks into the elements of standard containers and
// vectors (and the values of maps); a type with its own from_json checks its own integers.
template <class T, class J>
void CheckIntegerRanges(const J& j) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!j.is_number_float()) return;
        // The conversion truncates; the range of T is [lo, end) with both ends exact doubles.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double end = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
        const double whole = std::trunc(j.template get<double>());
        if (!(whole >= lo && whole < end))
            throw J::out_of_range::create(406, "number " + j.dump() + " is out of range for its integer", &j);
    } else if constexpr (detail::HasMappedType<T>::value) {
        if (j.is_object())
            for (const auto& element : j) CheckIntegerRanges<typename T::mapped_type>(element);
    } else if constexpr (detail::HasValueType<T>::value && !detail::IsString<T>::value) {
        if (j.is_array())
            for (const auto& element : j) CheckIntegerRanges<typename T::value_type>(element);
    }
}

}  // namespace engine::json
