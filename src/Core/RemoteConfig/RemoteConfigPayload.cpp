/*
 * Turns remote-configuration JSON text into typed key/value lists and back. Parse builds the whole
 * JSON tree first, then runs ReadMember once per kind with the reader that checks and converts a
 * single value; the faults they find go through Fail, which gives them one exception type and a
 * common prefix. The payload is a local until Parse returns, so a fault never hands out a
 * half-filled result.
 */
#include "Core/RemoteConfig/RemoteConfigPayload.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "Core/RemoteConfig/RemoteConfigError.h"
#include "engine/Format.h"

namespace Core::RemoteConfig {

namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& message) { throw RemoteConfigError("Remote config payload " + message); }

std::string Where(const char* member, const std::string& key) { return std::string(member) + "." + key; }

// Whole numbers reach this as signed, unsigned or floating values, depending on how they were
// written, and each form needs its own range test.
int32_t ReadInteger(const Json& value, const char* member, const std::string& key) {
    if (value.is_number_integer()) {
        // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would
        // become -1 and pass the signed test.
        const bool inRange = value.is_number_unsigned()
                                 ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 : (value.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                    value.get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (inRange) return static_cast<int32_t>(value.get<int64_t>());
    } else if (value.is_number_float()) {
        // 2.0 and 1e3 arrive as doubles and pass as 2 and 1000, while 2.5 differs from its
        // truncation. The range is tested before the cast because converting an out-of-range
        // double to an integer is undefined.
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int32_t>::min() &&
            d <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(d);
    }
    Fail(Where(member, key) + " is not a 32-bit integer: " + value.dump());
}

float ReadFloat(const Json& value, const char* member, const std::string& key) {
    // Integers count as numbers too, so 3 reads as 3.0f.
    if (value.is_number()) {
        float f = 0;
        if (RemoteConfigPayload::ToFloat(value.get<double>(), f)) return f;
    }
    Fail(Where(member, key) + " is not a float: " + value.dump());
}

bool ReadBoolean(const Json& value, const char* member, const std::string& key) {
    if (!value.is_boolean()) Fail(Where(member, key) + " is not true or false: " + value.dump());
    return value.get<bool>();
}

std::string ReadString(const Json& value, const char* member, const std::string& key) {
    if (!value.is_string()) Fail(Where(member, key) + " is not a string: " + value.dump());
    return value.get<std::string>();
}

// Fills one kind's list through read, which returns the converted value or throws. An absent or
// null member leaves the list empty.
template <class T, class Read>
void ReadMember(const Json& root, const char* member, RemoteConfigPayload::Map<T>& out, Read read) {
    const auto it = root.find(member);
    if (it == root.end() || it->is_null()) return;
    if (!it->is_object()) Fail("member " + std::string(member) + " is not an object: " + it->dump());
    out.reserve(it->size());
    // The parsed object already holds each key once, so plain appending keeps the list's keys
    // unique.
    for (const auto& [key, value] : it->items()) out.emplace_back(key, read(value, member, key));
}

// A float as the double whose shortest text is the float's shortest text, so the JSON writer
// prints 0.1f as 0.1 and not as 0.10000000149011612.
double ShortestDouble(float value) { return std::strtod(engine::FormatValue(value).c_str(), nullptr); }

}  // namespace

bool RemoteConfigPayload::ToFloat(double value, float& out) {
    // Doubles below the midpoint between the largest float and 2^128 round to a finite float.
    constexpr double kLimit = 0x1.ffffffp127;
    // Strictly less, because the midpoint itself would round to infinity. 3.5e38 is refused, and
    // out is then left untouched.
    if (!(std::fabs(value) < kLimit)) return false;  // also NaN
    out = static_cast<float>(value);
    return true;
}

RemoteConfigPayload RemoteConfigPayload::Parse(std::string_view text) {
    // Caught before parsing so that blank text is reported as empty and not as a syntax error.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) Fail("is empty");
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {  // syntax, and numbers beyond a double
        Fail(std::string("is not valid JSON: ") + error.what());
    }
    if (!root.is_object()) Fail("is not a JSON object");

    RemoteConfigPayload payload;
    ReadMember(root, "Integers", payload.Integers, ReadInteger);
    ReadMember(root, "Floats", payload.Floats, ReadFloat);
    ReadMember(root, "Booleans", payload.Booleans, ReadBoolean);
    ReadMember(root, "Strings", payload.Strings, ReadString);
    return payload;
}

std::string RemoteConfigPayload::ToJson(bool indented) const {
    // Starts as an object, not a default Json, so an empty list is written as {} and not as null.
    Json integers = Json::object();
    for (const auto& [key, value] : Integers) integers[key] = value;
    Json floats = Json::object();
    for (const auto& [key, value] : Floats) floats[key] = ShortestDouble(value);
    Json booleans = Json::object();
    for (const auto& [key, value] : Booleans) booleans[key] = value;
    Json strings = Json::object();
    for (const auto& [key, value] : Strings) strings[key] = value;

    Json root = Json::object();
    root["Integers"] = std::move(integers);
    root["Floats"] = std::move(floats);
    root["Booleans"] = std::move(booleans);
    root["Strings"] = std::move(strings);
    // An indent of -1 puts everything on one line; 2 breaks lines and indents by two spaces per
    // level.
    return root.dump(indented ? 2 : -1);
}

}  // namespace Core::RemoteConfig
