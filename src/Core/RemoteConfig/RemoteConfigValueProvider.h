#pragma once
// One remote-configuration value, read by key from its table of ServiceRemoteConfig at every
// read (no caching). A blank key (empty or white space only) reads the built-in fallbackValue and
// consults nothing; a provider built in code has no key. A set key reads the first table entry of
// exactly that key, and a key no entry carries reads as the zero value of T (false, 0, 0.0, no
// text), not as the fallback. Reading a set key with no ServiceRemoteConfig registered throws
// "Service ServiceRemoteConfig not registered".
#include <string>
#include <utility>
#include <vector>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/DvrReference/DvrReference.h"
#include "Core/RemoteConfig/RemoteConfigValue.h"
#include "Core/RemoteConfig/ServiceRemoteConfig.h"
#include "engine/FieldVisitor.h"

namespace Core::RemoteConfig {

template <class T>
class RemoteConfigValueProvider {
public:
    std::string key;
    T fallbackValue{};

    RemoteConfigValueProvider() = default;
    // Built in code: no key, so it always reads `fallback`.
    explicit RemoteConfigValueProvider(T fallback) : fallbackValue(std::move(fallback)) {}
    RemoteConfigValueProvider(std::string providerKey, T fallback)
        : key(std::move(providerKey)), fallbackValue(std::move(fallback)) {}
    RemoteConfigValueProvider(const RemoteConfigValueProvider&) = default;
    RemoteConfigValueProvider& operator=(const RemoteConfigValueProvider&) = default;
    virtual ~RemoteConfigValueProvider() = default;

    // The registered configuration (required).
    static ServiceRemoteConfig& Config() {
        return *DependencyManagement::ZelLocator::Resolve<ServiceRemoteConfig>();
    }

    // The table of Config() this provider reads.
    virtual const std::vector<RemoteConfigValue<T>>& GetValue() const = 0;

    T Value() const {
        if (DvrReference::IsBlankKey(key)) return fallbackValue;
        if (const auto* entry = ServiceRemoteConfig::GetValueData(GetValue(), key)) return entry->value;
        return T{};
    }
    operator T() const { return Value(); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("key", key);
        v.Field("fallbackValue", fallbackValue);
    }
};

}  // namespace Core::RemoteConfig
