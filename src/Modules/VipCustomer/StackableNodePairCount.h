#pragma once
// An orderable product with the range (both ends possible) its count is drawn from.
#include "Core/Utils/IntRange.h"
#include "Modules/VipCustomer/StackableNodePair.h"

namespace Modules::VipCustomer {

struct StackableNodePairCount : StackableNodePair {
    ::Core::Utils::IntRange _randomCount{1, 2};

    const ::Core::Utils::IntRange& RandomCount() const { return _randomCount; }

    void Fields(engine::FieldVisitor& v) {
        StackableNodePair::Fields(v);
        v.Field("_randomCount", _randomCount);
    }
};

}  // namespace Modules::VipCustomer
