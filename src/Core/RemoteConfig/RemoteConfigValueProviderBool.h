#pragma once
// A remote-configuration value read from the booleans table (see RemoteConfigValueProvider).
#include <vector>

#include "Core/RemoteConfig/RemoteConfigValueProvider.h"

namespace Core::RemoteConfig {

class RemoteConfigValueProviderBool final : public RemoteConfigValueProvider<bool> {
public:
    using RemoteConfigValueProvider<bool>::RemoteConfigValueProvider;

    const std::vector<RemoteConfigValue<bool>>& GetValue() const override { return Config().booleans; }
};

}  // namespace Core::RemoteConfig
