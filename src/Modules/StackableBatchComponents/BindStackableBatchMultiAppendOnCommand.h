#pragma once
// On each emission of the bound command, fills the nearest batch up to `targetAmount` items.
#include <cstdint>

#include "Core/MVVM/ABindingCommand.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"

namespace Modules::StackableBatchComponents {

class BindStackableBatchMultiAppendOnCommand : public ::Core::MVVM::ABindingCommand<> {
public:
    int32_t targetAmount = 0;

    void Fields(engine::FieldVisitor& v) override;
    void OnCommand() override;

private:
    bool _warned = false;
};

}  // namespace Modules::StackableBatchComponents
