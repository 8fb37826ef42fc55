#pragma once
// A property source whose values are not all plain can write them into a state dump itself:
// after the listed observables, DumpProperties may set or replace entries of `properties` (the
// component's "properties" object).
#include <nlohmann/json_fwd.hpp>

namespace Core::MVVM {

class IDumpedProperties {
public:
    virtual ~IDumpedProperties() = default;
    virtual void DumpProperties(nlohmann::json& properties) const = 0;
};

}  // namespace Core::MVVM
