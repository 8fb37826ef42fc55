#pragma once
// What stacks, workers, customers and machines use of a placed batch.
#include <functional>

namespace Modules::Stacking::Core {

class VMStackable;

class IBatch {
public:
    using Filter = std::function<bool(VMStackable&)>;

    virtual ~IBatch() = default;
    virtual bool TryExtractQuery(const Filter& filter, VMStackable*& result) = 0;
    virtual bool CanAppend(const VMStackable& stackable) const = 0;
    virtual void Append(VMStackable& stackable) = 0;
    // Whether a carrier's transfer may put items in now (a full batch refuses unless its owner
    // marked it to take items whatever its fullness).
    virtual bool TakesTransfers() const = 0;
};

}  // namespace Modules::Stacking::Core
