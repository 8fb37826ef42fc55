#pragma once
// A remote-configuration value read from the floats table (see RemoteConfigValueProvider).
#include <vector>

#include "Core/RemoteConfig/RemoteConfigValueProvider.h"

namespace Core::RemoteConfig {

class RemoteConfigValueProviderFloat final : public RemoteConfigValueProvider<float> {
public:
    using RemoteConfigValueProvider<float>::RemoteConfigValueProvider;

    const std::vector<RemoteConfigValue<float>>& GetValue() const override { return Config().floats; }
};

}  // namespace Core::RemoteConfig
