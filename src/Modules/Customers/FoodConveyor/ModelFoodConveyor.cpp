/*
 * Moves dishes round a closed belt of equally spaced slots. Awake measures the spline and sizes
 * Content; until that succeeds _running stays false and Update does nothing. Update then advances
 * the shared Offset, fills the slot at the feeding point from a random batch, and eases each dish
 * towards its slot's place. Seats take dishes off through TickSeat, and the emptied slot is filled
 * again when it next passes the feeding point.
 */
#include "Modules/Customers/FoodConveyor/ModelFoodConveyor.h"

#include <algorithm>
#include <cmath>

#include "Core/Utils/Helper.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::FoodConveyor::ModelFoodConveyor, "ModelFoodConveyor");

namespace Modules::Customers::FoodConveyor {

using Stacking::Core::VMStackable;
using Stacking::Core::VMStackableBatchMulti;

void ModelFoodConveyor::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("conveyorSpeed", conveyorSpeed);
    v.Field("slotsAmount", slotsAmount);
    v.Field("batchCapacity", batchCapacity);
    v.Field("appendPointOffset", appendPointOffset);
    v.Field("batches", batches);
}

engine::SplineContainer* ModelFoodConveyor::ConveyorSpline() {
    if (!_spline.Get()) _spline = GetComponentInChildren<engine::SplineContainer>(true);
    return _spline.Get();
}

void ModelFoodConveyor::Awake() {
    // Done before the checks below, so the batches get their capacity even if the belt stays
    // still.
    for (auto& batch : batches)
        if (VMStackableBatchMulti* b = batch.Get()) b->Capacity.SetValue(batchCapacity);
    engine::SplineContainer* spline = ConveyorSpline();
    TotalLength = spline ? spline->CalculateLength() : 0.0f;
    if (slotsAmount < 1 || TotalLength <= 0.0f) {
        engine::Log::Exception("ModelFoodConveyor " + gameObject().name() +
                               " needs at least one slot and a spline of some length: the belt stays still.",
                           this);
        Content.clear();
        return;
    }
    // A spline of length 12 with 4 slots gives a Step of 3.
    Step = TotalLength / static_cast<float>(slotsAmount);
    Content.assign(static_cast<size_t>(slotsAmount), engine::Ref<VMStackable>());
    _running = true;
}

int32_t ModelFoodConveyor::FeedingSlot() const {
    if (!_running) return 0;
    // Rounding can land on slotsAmount just below TotalLength.
    return std::clamp(static_cast<int32_t>(std::floor(Offset / Step)), 0, slotsAmount - 1);
}

void ModelFoodConveyor::Update() {
    if (!_running) return;
    const float dt = engine::Time::deltaTime();
    Offset = std::fmod(Offset + dt * conveyorSpeed, TotalLength);
    // fmod keeps the sign of its first operand, so a belt running backwards needs this: with
    // length 12, -0.5 becomes 11.5. Offset thus stays within the length, as FeedingSlot expects.
    if (Offset < 0.0f) Offset += TotalLength;

    if (!batches.empty()) {
        VMStackableBatchMulti* batch = batches[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(batches.size())))].Get();
        engine::Ref<VMStackable>& slot = Content[static_cast<size_t>(FeedingSlot())];
        VMStackable* item = nullptr;
        // The slot is tested before TryPop, so no dish is taken from a batch without a place for
        // it. At most one dish is added per frame, and an empty batch picked at random leaves the
        // slot for a later try.
        if (batch && !slot.Get() && batch->TryPop(item) && item) slot = item;
    }

    engine::SplineContainer* spline = ConveyorSpline();
    if (!spline) return;
    // The share of the remaining way covered this frame: 0.2 at a frame of 0.02 s, and the whole
    // way from 0.1 s up.
    const float factor = std::clamp(10.0f * dt, 0.0f, 1.0f);
    // The dishes hang under their pool's holder, which this loop does not move: its inverse pose is
    // taken once per holder, not once per dish, for the local pose SetPositionAndRotation would set.
    const engine::Transform* holder = nullptr;
    glm::mat4 toHolder(1.0f);
    glm::quat toHolderRotation(1.0f, 0.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < Content.size(); ++i) {
        VMStackable* dish = Content[i].Get();
        if (!dish) continue;
        // Each slot trails the one before it by a Step. With length 12, Step 3, Offset 7 and no
        // append offset, slot 2 lies at 13 mod 12 = 1. The slot being fed is thus less than one
        // Step past the append point.
        const float d = std::fmod(appendPointOffset + TotalLength + Offset - Step * static_cast<float>(i), TotalLength);
        // A strongly negative appendPointOffset can still leave d below 0; adding the length
        // brings u back into the spline's range.
        const float u = (d < 0.0f ? d + TotalLength : d) / TotalLength;
        glm::vec3 position, tangent;
        spline->Evaluate(u, position, tangent);
        engine::Transform& tf = dish->transform();
        const engine::Transform* parent = tf.parent();
        if (parent && parent != holder) {
            holder = parent;
            toHolder = glm::inverse(parent->localToWorldMatrix());
            toHolderRotation = glm::inverse(parent->rotation());
        }
        // The pose is read once and written once: each write makes the next read rebuild the world matrix.
        const glm::vec3 next = glm::mix(tf.position(), position, factor);
        const glm::vec3 localNext = parent ? glm::vec3(toHolder * glm::vec4(next, 1.0f)) : next;
        // Clamped like the position: at a raised time scale an unclamped turn overshoots.
        if (glm::dot(tangent, tangent) > 0.0f) {
            const glm::quat turn = engine::Mathf::Slerp(tf.rotation(), engine::Mathf::LookRotation(tangent), factor);
            tf.SetLocalPositionAndRotation(localNext, parent ? toHolderRotation * turn : turn);
        } else {
            tf.SetLocalPosition(localNext);
        }
    }
}

// Takes the first dish, in slot order, whose position is inside the bounds. The test uses where
// the dish is now, which may lag behind its slot's place while it eases in.
bool ModelFoodConveyor::TickSeat(const engine::Bounds& bounds, VMStackable*& dish) {
    dish = nullptr;
    for (auto& slot : Content) {
        VMStackable* item = slot.Get();
        if (!item || !bounds.Contains(item->transform().position())) continue;
        dish = item;
        // The belt lets go of the dish here, so Update stops moving it and the caller has to take
        // it over. One call removes at most one dish.
        slot.Reset();
        return true;
    }
    return false;
}

}  // namespace Modules::Customers::FoodConveyor
