#pragma once
// Adds the observable values of property sources (view models) to a state dump: under
// "properties", each listed ObservableData by its property name. Values of plain types (bool,
// integers, floats, text, vectors) are written as JSON; others as {"type": "<value type>"}, unless
// the source writes them itself (IDumpedProperties).
// Commands carry no state and are left out.
#include "engine/StateDump.h"

namespace Core::MVVM {

class PropertyStateDump final : public engine::StateDumpExtension {
public:
    void DumpComponent(engine::Component& component, nlohmann::json& entry) override;
};

}  // namespace Core::MVVM
