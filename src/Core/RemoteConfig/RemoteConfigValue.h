/*
 * Pairs a key with a typed value, and is the row type of the tables that the service merges
 * payloads into and the providers search.
 */
#pragma once
// One named entry of a remote-configuration table.
#include <string>
#include <utility>

#include "engine/FieldVisitor.h"

namespace Core::RemoteConfig {

template <class T>
struct RemoteConfigValue {
    std::string key;
    // Value-initialised, so a default-made entry holds false, zero or empty text.
    T value{};

    RemoteConfigValue() = default;
    RemoteConfigValue(std::string entryKey, T entryValue) : key(std::move(entryKey)), value(std::move(entryValue)) {}
    explicit RemoteConfigValue(const std::pair<std::string, T>& pair) : key(pair.first), value(pair.second) {}

    void Fields(engine::FieldVisitor& v) {
        v.Field("key", key);
        v.Field("value", value);
    }
    bool operator==(const RemoteConfigValue&) const = default;
};

}  // namespace Core::RemoteConfig
