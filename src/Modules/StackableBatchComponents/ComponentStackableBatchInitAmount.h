#pragma once
// Every time it is enabled, fills its batch up to `targetAmount` items.
#include <cstdint>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableBatchComponents {

class ComponentStackableBatchInitAmount : public ::Core::MVVM::ComponentBehaviour<Stacking::Core::VMStackableBatchMulti> {
public:
    int32_t targetAmount = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

private:
    bool _warned = false;
};

}  // namespace Modules::StackableBatchComponents
