#pragma once
// A remote-configuration value read from the strings table (see RemoteConfigValueProvider).
#include <string>
#include <vector>

#include "Core/RemoteConfig/RemoteConfigValueProvider.h"

namespace Core::RemoteConfig {

class RemoteConfigValueProviderString final : public RemoteConfigValueProvider<std::string> {
public:
    using RemoteConfigValueProvider<std::string>::RemoteConfigValueProvider;

    const std::vector<RemoteConfigValue<std::string>>& GetValue() const override { return Config().strings; }
};

}  // namespace Core::RemoteConfig
