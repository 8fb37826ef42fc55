#pragma once
// The enabled effectors' world positions, newest first, copied once per frame for every prop
// (a frame asks each effector 500 times): one contiguous array instead of a liveness check and a
// transform read per prop and effector. Kept per engine; taken again on a new frame, when an
// effector joins or leaves the set (also in the middle of a frame), or when the set's size
// changed without them (a cleared set).
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Engine.h"

namespace Modules::TiltSystem {

class TiltEffectorPositions final : public engine::EngineFacility {
public:
    explicit TiltEffectorPositions(engine::Engine&) {}

    // The current copy; `low`/`high` bound it, grown by `range` metres.
    const std::vector<glm::vec3>& Current(float range);
    // A prop outside the box has no effector within range.
    bool Outside(const glm::vec3& p) const {
        return !glm::all(glm::greaterThan(p, _low)) || !glm::all(glm::lessThan(p, _high));
    }
    void Invalidate() { ++_generation; }

private:
    int64_t _frame = -1;
    uint64_t _generation = 0, _taken = ~uint64_t{0};
    size_t _members = 0;
    std::vector<glm::vec3> _positions;  // keeps its storage: no allocation once warm
    glm::vec3 _low{0.0f}, _high{-1.0f};
};

}  // namespace Modules::TiltSystem
