#pragma once
// One place an IK goal may reach for: a transform and its priority (higher wins). Ordered by
// priority: CompareTo is this priority minus the other's.
#include <cstdint>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Core::MVVM::Bindings::Animation {

struct IKGoalTarget {
    engine::Ref<engine::Transform> transform;
    int32_t priority = 0;

    int32_t CompareTo(const IKGoalTarget& other) const { return priority - other.priority; }
    bool operator==(const IKGoalTarget& other) const {
        return transform == other.transform && priority == other.priority;
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("transform", transform);
        v.Field("priority", priority);
    }
};

}  // namespace Core::MVVM::Bindings::Animation
