#pragma once
// JSON helpers on nlohmann-json for stored values and payloads. This header pulls in the full
// JSON library: include it from .cpp files (headers use <nlohmann/json_fwd.hpp>).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/JsonRange.h"

// Vectors as arrays [x, y(, z(, w))], quaternions as [x, y, z, w].
namespace nlohmann {
template <glm::length_t L, class T, glm::qualifier Q>
struct adl_serializer<glm::vec<L, T, Q>> {
    static void to_json(json& j, const glm::vec<L, T, Q>& v) {
        j = json::array();
        for (glm::length_t i = 0; i < L; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, glm::vec<L, T, Q>& v) {
        if (!j.is_array() || j.size() != static_cast<size_t>(L))
            throw json::type_error::create(302, "expected an array of " + std::to_string(L) + " numbers", &j);
        for (glm::length_t i = 0; i < L; ++i) {
            const json& element = j.at(static_cast<size_t>(i));
            engine::json::CheckIntegerRanges<T>(element);
            v[i] = element.get<T>();
        }
    }
};
template <class T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void to_json(json& j, const glm::qua<T, Q>& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::qua<T, Q>& q) {
        if (!j.is_array() || j.size() != 4) throw json::type_error::create(302, "expected [x, y, z, w]", &j);
        q = glm::qua<T, Q>(j[3].get<T>(), j[0].get<T>(), j[1].get<T>(), j[2].get<T>());
    }
};
}  // namespace nlohmann

namespace engine::json {

using Json = nlohmann::json;

// The parsed value, or nothing (with the reason in `error`) for text that is not JSON.
inline std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return j;
}

template <class T>
std::string ToText(const T& value) {
    return Json(value).dump();
}

// Reads `text` into `out`; false (out untouched, reason in `error`) when the text is not JSON
// or does not hold a T (a float beyond the range of the integer it would be read into too).
template <class T>
bool FromText(std::string_view text, T& out, std::string* error = nullptr) {
    auto j = TryParse(text, error);
    if (!j) return false;
    try {
        CheckIntegerRanges<T>(*j);
        T value = j->template get<T>();
        out = std::move(value);
        return true;
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace engine::json
