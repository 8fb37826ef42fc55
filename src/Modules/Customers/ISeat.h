#pragma once
// A seat that can hold garbage, as the seat cleaner sees it.
#include "engine/Transform.h"

namespace Modules::Stacking::Core {
class VMStackable;
}

class ISeat {
public:
    virtual ~ISeat() = default;

    // Where the cleaner stands to pick the garbage up.
    virtual engine::Transform& Anchor() = 0;
    virtual bool Dirty() = 0;
    // True and an item when the seat had garbage.
    virtual bool PopGarbage(Modules::Stacking::Core::VMStackable*& item) = 0;
};
