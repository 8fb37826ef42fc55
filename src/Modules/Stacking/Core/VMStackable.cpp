/*
 * Holds an item's upgrade progress and cost and moves the item by itself through one flight at a
 * time. A flight begins in StartFlight, which closes the previous one; the tween queue then calls
 * Step with linear progress and, for all but the point flight, Land at the end. The kind field is
 * the shared state: it selects the motion in Step and the handover in Land, and None means nothing
 * is owed to a target. Stacks and batches count items on their way, so a flight that is cut short
 * must pass through EndFlight to release that count.
 */
#include "Modules/Stacking/Core/VMStackable.h"

#include <algorithm>
#include <cmath>

#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZCurve.h"
#include "Core/Haptic/ServiceZelHaptic.h"
#include "Core/Utils/Helper.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "Modules/Stacking/Core/WorldPose.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Stacking::Core::VMStackable, "VMStackable");

namespace Modules::Stacking::Core {

using ::Core::EZTween::EZCurve;
using ::Core::EZTween::EZData;
using ::Core::Utils::Helper;

namespace {
void PlayLight() {
    auto haptic = ::Core::Haptic::ServiceZelHaptic::Container.Resolve(true);
    if (auto* service = haptic.Get()) service->Pattern(::Core::Haptic::HapticPattern::Light);
}
}  // namespace

// The step closures hold only this item: it clears its queue before it goes, so they never
// outlive it, and they fit the closure's inline storage (a new flight allocates nothing).
VMStackable::VMStackable()
    : _stepAction([self = this](const EZData& d) { self->Step(d.Linear); }),
      _landAction([self = this](const EZData&) { self->Land(); }) {}

VMStackable::~VMStackable() {
    if (_queue) _queue->Clear();
}

void VMStackable::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("height", height);
    v.Field("cost1", cost1);
    v.Field("cost2", cost2);
    v.Field("cost3", cost3);
    v.Field("cost4", cost4);
    v.Field("palette", palette);
}

void VMStackable::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Visible", Visible);
    v.Property("IsFold", IsFold);
    v.Property("Upgrade1", Upgrade1);
    v.Property("Upgrade2", Upgrade2);
    v.Property("Upgrade3", Upgrade3);
    v.Property("Upgrade4", Upgrade4);
    v.Property("Skin", Skin);
}

// An item switched off in mid-flight would otherwise leave its weight reserved in a stack, or its
// arrival outstanding in a batch.
void VMStackable::OnDisable() { EndFlight(); }

void VMStackable::OnDestroy() {
    EndFlight();
    if (_queue) _queue->Clear();
}

float VMStackable::Weight() const {
    const StackableDefinition* d = Definition.Get();
    // An item without a definition weighs nothing, so it takes up no capacity.
    return d ? d->weight : 0.0f;
}

void VMStackable::Build(StackableDefinition* definition) {
    Definition = engine::Ref<StackableDefinition>(definition);
    const auto* p = palette.Get();
    const int gradients = p ? static_cast<int>(p->items.size()) : 0;
    Skin.SetValue(gradients > 0 ? engine::Random::Range(0, gradients) : 0);
    // A removal flight shrinks the item to half size before it goes back to the pool, so the scale
    // must be restored here.
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    Visible.SetValue(true);
    Clear();
}

void VMStackable::Clear() {
    Upgrade1.SetValue(0.0f);
    Upgrade2.SetValue(0.0f);
    Upgrade3.SetValue(0.0f);
    Upgrade4.SetValue(0.0f);
}

void VMStackable::Init(const engine::Transform& spawnPoint) {
    transform().SetPositionAndRotation(spawnPoint.position(), spawnPoint.rotation());
}

::Core::MVVM::ObservableData<float>* VMStackable::Channel(StackableUpgradeType type) {
    switch (type) {
        case StackableUpgradeType::Upgrade1: return &Upgrade1;
        case StackableUpgradeType::Upgrade2: return &Upgrade2;
        case StackableUpgradeType::Upgrade3: return &Upgrade3;
        case StackableUpgradeType::Upgrade4: return &Upgrade4;
    }
    return nullptr;
}
const ::Core::MVVM::ObservableData<float>* VMStackable::Channel(StackableUpgradeType type) const {
    return const_cast<VMStackable*>(this)->Channel(type);
}

bool VMStackable::UpgradeDone(StackableUpgradeType upgradeType) const {
    const auto* channel = Channel(upgradeType);
    // A type without a channel counts as done.
    return !channel || channel->Value() >= 1.0f;
}

bool VMStackable::Process(StackableUpgradeType upgradeType, float duration) {
    auto* channel = Channel(upgradeType);
    if (!channel) return true;
    // Progress runs from 0 to 1 and the result tells whether work remains: 0.5 plus 0.25 gives
    // 0.75 and true, 0.75 plus 0.5 is cut to 1 and gives false.
    const float value = std::clamp(channel->Value() + duration, 0.0f, 1.0f);
    channel->SetValue(value);
    return value < 1.0f;
}

int32_t VMStackable::TotalCost() const {
    const float total = Upgrade1.Value() * static_cast<float>(cost1) + Upgrade2.Value() * static_cast<float>(cost2) +
                        Upgrade3.Value() * static_cast<float>(cost3) + Upgrade4.Value() * static_cast<float>(cost4);
    // Rounded down once, after summing, so fractions of several channels add up: 0.5 * 5 plus 0.5
    // * 3 is 2.5 + 1.5, which pays 4 and not 3.
    return static_cast<int32_t>(std::floor(total));
}

// Point and removal flights write local positions while their targets are in world space.
// Converting in each step keeps the aim right when the parent moves.
glm::vec3 VMStackable::ToParentSpace(glm::vec3 world) {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void VMStackable::Tween(engine::Transform& targetPoint) {
    StartFlight(FlightKind::Point);
    _target = engine::Ref<engine::Transform>(&targetPoint);
    _startPosition = transform().localPosition();
    _startScale = transform().localScale();
    // No landing call is queued: Step closes this flight itself at full progress, and the item
    // stays where it arrived.
    _queue->Tween(FlightDuration, _stepAction);
}

void VMStackable::TweenRemove(glm::vec3 posTo, bool vibrate) {
    StartFlight(FlightKind::Remove);
    _startPosition = transform().localPosition();
    _targetPosition = posTo;
    _vibrate = vibrate;
    _queue->Tween(FlightDuration, _stepAction).Call(_landAction);
}

// With a definition this ends the flight and returns the item to its pool; without one only the
// flight ends.
void VMStackable::Remove() {
    if (StackableDefinition* d = Definition.Get()) d->Remove(*this);
    else EndFlight();
}

// The caller must already have added this item's weight to the stack's pending weight, as
// VMStack::Append does; the flight's end subtracts it.
void VMStackable::FlyToStack(VMStack& stack) {
    StartFlight(FlightKind::Stack);
    _stack = engine::Ref<VMStack>(&stack);
    // Kept for the whole flight, so the amount given back equals the amount reserved even if the
    // definition changes meanwhile.
    _flightWeight = Weight();
    _startPosition = transform().position();
    _startRotation = transform().rotation();
    _queue->Tween(FlightDuration, _stepAction).Call(_landAction);
}

// The place and angles are fixed at the start, unlike a stack's top, which is read again in each
// step.
void VMStackable::FlyToBatch(VMStackableBatchMulti& batch, glm::vec3 place, glm::vec3 eulerTo) {
    StartFlight(FlightKind::Batch);
    _batch = engine::Ref<VMStackableBatchMulti>(&batch);
    _startPosition = transform().position();
    _startEuler = transform().eulerAngles();
    _targetPosition = place;
    _targetEuler = eulerTo;
    _queue->Tween(FlightDuration, _stepAction).Call(_landAction);
}

void VMStackable::StartFlight(FlightKind kind) {
    // Must come before the caller stores its new target, because ending a flight resets the target
    // references.
    EndFlight();
    if (!_queue) _queue = ::Core::EZTween::EZ::Spawn();
    _kind = kind;
}

void VMStackable::EndFlight() {
    const FlightKind kind = _kind;
    if (kind == FlightKind::None) return;
    // Cleared before the target is told, so a second call returns at once and the target's count
    // is released once.
    _kind = FlightKind::None;
    if (_queue) _queue->Clear();
    if (kind == FlightKind::Stack) {
        if (VMStack* stack = _stack.Get()) stack->FlightEnded(_flightWeight);
    } else if (kind == FlightKind::Batch) {
        if (VMStackableBatchMulti* batch = _batch.Get()) batch->FlightEnded();
    }
    _stack.Reset(nullptr);
    _batch.Reset(nullptr);
    _target.Reset(nullptr);
}

void VMStackable::Step(float t) {
    switch (_kind) {
        case FlightKind::Stack: {
            VMStack* stack = _stack.Get();
            // The stack is gone, so there is no pending weight to return and the item goes back to
            // its pool.
            if (!stack) return Remove();
            const float e = EZCurve::QuadOutIn(t);
            SetWorldPose(transform(), Helper::LerpParabolic(_startPosition, stack->TopPoint(height), e, 2.0f),
                         glm::normalize(glm::lerp(_startRotation, stack->RootRotation(), t)));
            transform().SetLocalScale(glm::vec3(EZCurve::BackOut(t)));
            return;
        }
        case FlightKind::Batch: {
            if (!_batch.Get()) return Remove();
            const float e = EZCurve::QuadIn(t);
            SetWorldPose(transform(), Helper::LerpParabolic(_startPosition, _targetPosition, e, 1.0f),
                         engine::Mathf::Euler(_startEuler + (_targetEuler - _startEuler) * std::clamp(e, 0.0f, 1.0f)));
            return;
        }
        case FlightKind::Point: {
            engine::Transform* target = _target.Get();
            if (!target) return Remove();
            const float e = EZCurve::QuadIn(t);
            transform().SetLocalScale(_startScale + (target->lossyScale() - _startScale) * std::clamp(e, 0.0f, 1.0f));
            transform().SetLocalPosition(Helper::LerpParabolic(_startPosition, ToParentSpace(target->position()), e, 1.0f));
            if (t >= 1.0f) _kind = FlightKind::None;
            return;
        }
        case FlightKind::Remove: {
            // Ends at half size: BackIn is 0 at the start and 1 at the end, so the scale goes from
            // 1 to 0.5.
            transform().SetLocalScale(glm::vec3(1.0f - 0.5f * EZCurve::BackIn(t)));
            transform().SetLocalPosition(Helper::LerpParabolic(_startPosition, ToParentSpace(_targetPosition), EZCurve::QuadIn(t), 1.0f));
            return;
        }
        case FlightKind::None: return;
    }
}

void VMStackable::Land() {
    const FlightKind kind = _kind;
    // Cleared before the handover: VMStack::Land subtracts the reserved weight itself, and a later
    // EndFlight must not subtract it again.
    _kind = FlightKind::None;
    switch (kind) {
        case FlightKind::Stack: {
            engine::Ref<VMStack> stack = _stack;
            _stack.Reset(nullptr);
            if (VMStack* s = stack.Get()) s->Land(*this, _flightWeight);
            else Remove();
            return;
        }
        case FlightKind::Batch: {
            engine::Ref<VMStackableBatchMulti> batch = _batch;
            _batch.Reset(nullptr);
            // The batch gets the same call for an arrival as for a flight cut short.
            if (VMStackableBatchMulti* b = batch.Get()) b->FlightEnded();
            else Remove();
            return;
        }
        case FlightKind::Remove:
            if (_vibrate) PlayLight();
            Remove();
            return;
        case FlightKind::Point:
        case FlightKind::None: return;
    }
}

}  // namespace Modules::Stacking::Core
