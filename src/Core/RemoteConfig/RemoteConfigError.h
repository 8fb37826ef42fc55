#pragma once
// A remote-configuration payload or table that cannot be used as it stands.
#include <stdexcept>

namespace Core::RemoteConfig {

class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Core::RemoteConfig
