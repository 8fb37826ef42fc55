#pragma once
// A remote-configuration value read from the integers table (see RemoteConfigValueProvider).
#include <cstdint>
#include <vector>

#include "Core/RemoteConfig/RemoteConfigValueProvider.h"

namespace Core::RemoteConfig {

class RemoteConfigValueProviderInt final : public RemoteConfigValueProvider<int32_t> {
public:
    using RemoteConfigValueProvider<int32_t>::RemoteConfigValueProvider;

    const std::vector<RemoteConfigValue<int32_t>>& GetValue() const override { return Config().integers; }
};

}  // namespace Core::RemoteConfig
