#pragma once
// Debug filler: one item into its batch on every frame in which `key` is released.
#include <string>

#include "Core/MVVM/ComponentBehaviour.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableBatchComponents {

class ComponentStackableBatchMultiAppendOnKey
    : public ::Core::MVVM::ComponentBehaviour<Stacking::Core::VMStackableBatchMulti> {
public:
    std::string key;

    void Fields(engine::FieldVisitor& v) override;
    void Update() override;

private:
    bool _warned = false;
};

}  // namespace Modules::StackableBatchComponents
