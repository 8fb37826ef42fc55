/*
 * Moves one coin through its flights and decides when it can be picked up. Each flight stores its
 * end points and queues one or two tween steps followed by a landing call; the steps look at the
 * flight kind to choose the curve. Landing from a drop puts the coin in the shared set that
 * looters walk, while landing at a looter sends it back to its pool. A pick-up reports the money
 * first, so the flight that follows is only for show.
 */
#include "Modules/Looting/ModelLootable.h"

#include <algorithm>
#include <cmath>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZ.h"
#include "Core/EZTween/EZCurve.h"
#include "Core/Haptic/ServiceZelHaptic.h"
#include "Core/Utils/Helper.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Looting/LooterComponent.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ModelLootable, "ModelLootable");

namespace Modules::Looting {

using Core::EZTween::EZCurve;
using Core::EZTween::EZData;
using Core::Utils::Helper;

namespace {
constexpr float kDropDuration = 0.3f;

glm::quat RandomRotation() {
    return engine::Mathf::Euler(engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
                                engine::Random::Range(0.0f, 360.0f));
}

float LegDuration() { return engine::Random::Range(0.2f, 0.4f); }

// Spherical interpolation of two vectors, unclamped: the direction turns at an even rate while
// the length goes linearly. Nearly parallel or zero vectors interpolate linearly.
glm::vec3 SlerpUnclamped(glm::vec3 a, glm::vec3 b, float t) {
    const float la = glm::length(a);
    const float lb = glm::length(b);
    if (la < 1e-5f || lb < 1e-5f) return a + (b - a) * t;
    const glm::vec3 ua = a / la;
    const glm::vec3 ub = b / lb;
    const float cosine = std::clamp(glm::dot(ua, ub), -1.0f, 1.0f);
    // The part of `ub` at right angles to `ua`; together they span the plane of the turn. Opposite
    // vectors leave it near zero as well and have no single plane, so they too take the straight
    // line below.
    const glm::vec3 across = ub - ua * cosine;
    const float acrossLength = glm::length(across);
    if (acrossLength < 1e-5f) return a + (b - a) * t;
    const float angle = std::acos(cosine) * t;
    // For a = (2, 0, 0), b = (0, 4, 0) and t = 0.5 the angle is 45 degrees and the length 3,
    // giving about (2.12, 2.12, 0).
    const glm::vec3 direction = ua * std::cos(angle) + (across / acrossLength) * std::sin(angle);
    return direction * (la + (lb - la) * t);
}
}  // namespace

Core::DependencyManagement::EntitySet<ModelLootable>& ModelLootable::Set() {
    return Core::DependencyManagement::ZelLocator::Set<ModelLootable>();
}

// The step closures hold only this coin and fit the closure's inline storage: a flight allocates
// nothing, and the coin clears its queue before it goes.
ModelLootable::ModelLootable()
    : _firstAction([self = this](const EZData& d) { self->StepFirst(d.Linear); }),
      _secondAction([self = this](const EZData& d) { self->StepSecond(d.Linear); }),
      _landAction([self = this](const EZData&) { self->Land(); }) {}

ModelLootable::~ModelLootable() {
    // The queue is shared and could outlive the coin, while its closures hold a bare pointer to
    // it.
    if (_queue) _queue->Clear();
}

void ModelLootable::OnDisable() {
    Set().Remove(this);
    EndFlight();
}

void ModelLootable::OnDestroy() {
    Set().Remove(this);
    EndFlight();
}

void ModelLootable::Init(LootableDefinition* definition) {
    _definition.Reset(definition);
    transform().SetLocalScale(glm::vec3(1.0f));
    transform().SetRotation(glm::quat(1, 0, 0, 0));
}

void ModelLootable::Tick(LooterComponent& looter) {
    // The looter walks every lying coin each frame: read the kept rest position, not the transform.
    const glm::vec3& p = _restPosition;
    const glm::vec3& q = looter.LootPosition();
    const float dx = p.x - q.x;
    const float dz = p.z - q.z;
    // Squared distances avoid a root: offsets of 1 and 1.5 give 3.25, below 4 for a distance of 2,
    // so the coin is taken. The negated test also leaves the coin lying when a position is NaN.
    if (!(dx * dx + dz * dz < looter.lootDistance * looter.lootDistance)) return;
    looter.Loot(_definition.Get(), 1);
    if (LootableDefinition* d = _definition.Get()) d->Remove(this, looter.transform(), looter.vibrateOnLoot);
    else Remove(looter.transform(), looter.vibrateOnLoot);
}

void ModelLootable::Remove(engine::Transform& target, bool vibrate) {
    // Leaving the set before the flight starts keeps a later pass from looting the same coin
    // again.
    Set().Remove(this);
    FlyTo(transform().position(), target, vibrate);
}

// Must run before a flight stores its own data, because ending the previous flight drops its
// target and clears the queue. The queue is made on the first flight and kept for later ones.
void ModelLootable::StartFlight(FlightKind kind) {
    EndFlight();
    if (!_queue) _queue = Core::EZTween::EZ::Spawn();
    _kind = kind;
}

void ModelLootable::EndFlight() {
    // Landing sets the kind to None before it returns the coin, so this exit also keeps the queue
    // from being cleared inside its own final call.
    if (_kind == FlightKind::None) return;
    _kind = FlightKind::None;
    _target.Reset(nullptr);
    if (_queue) _queue->Clear();
}

void ModelLootable::FlyDrop(glm::vec3 from, glm::vec3 to) {
    StartFlight(FlightKind::Drop);
    _from = from;
    _to = to;
    transform().SetPosition(from);
    transform().SetLocalScale(glm::vec3(0.0f));
    _queue->Tween(kDropDuration, _firstAction).Call(_landAction);
}

void ModelLootable::FlyTo(glm::vec3 from, engine::Transform& target, bool vibrate) {
    StartFlight(FlightKind::To);
    _target.Reset(&target);
    _vibrate = vibrate;
    _from = from + glm::vec3(0, 1, 0);
    _rotFrom = RandomRotation();
    // A coin caught while still growing goes on from its present size instead of jumping to full
    // scale; x stands for all axes, as the scale is uniform.
    _scaleFrom = transform().localScale().x;
    const glm::vec3 r = engine::Random::insideUnitSphere();
    // The turning point lies 4 above the midpoint, plus a random offset of at most 2. Multiplying
    // by the length of `r` draws offsets toward the centre: a length of 0.5 gives 0.5, not 1.
    // Between (0, 0, 0) and (6, 0, 0) the point is (3, 4, 0) before the offset.
    _middle = (from + target.position()) * 0.5f + glm::vec3(0, 4, 0) + 2.0f * r * glm::length(r);
    _rotMiddle = RandomRotation();
    _rotTo = RandomRotation();
    transform().SetPositionAndRotation(_from, _rotFrom);
    // The legs draw their durations separately, so a whole flight takes 0.4 to 0.8, and coins
    // taken together arrive spread out.
    _queue->Tween(LegDuration(), _firstAction).Tween(LegDuration(), _secondAction).Call(_landAction);
}

void ModelLootable::FlyInto(glm::vec3 from, glm::vec3 to, glm::vec3 eulerFrom, glm::vec3 eulerTo, float duration) {
    StartFlight(FlightKind::Into);
    _from = from;
    _to = to;
    _eulerFrom = eulerFrom;
    _eulerTo = eulerTo;
    transform().SetPositionAndRotation(from, engine::Mathf::Euler(eulerFrom));
    transform().SetLocalScale(glm::vec3(0.0f));
    _queue->Tween(duration, _firstAction).Call(_landAction);
}

void ModelLootable::StepFirst(float t) {
    switch (_kind) {
        case FlightKind::Drop:
            transform().SetPosition(Helper::LerpParabolic(_from, _to, t, 2.0f));
            // BackOut rises past 1 before settling, so the coin briefly swells beyond its full
            // size; clamping here would remove that.
            transform().SetLocalScale(glm::vec3(EZCurve::BackOut(t)));
            return;
        case FlightKind::To: {
            const float e = EZCurve::QuadOut(t);
            transform().SetPositionAndRotation(Helper::LerpParabolic(_from, _middle, e, 1.0f),
                                               engine::Mathf::SlerpUnclamped(_rotFrom, _rotMiddle, e));
            transform().SetLocalScale(glm::vec3(_scaleFrom + (1.0f - _scaleFrom) * std::clamp(t, 0.0f, 1.0f)));
            return;
        }
        case FlightKind::Into:
            transform().SetPositionAndRotation(Helper::LerpParabolic(_from, _to, t, 1.0f),
                                               engine::Mathf::Euler(SlerpUnclamped(_eulerFrom, _eulerTo, t)));
            transform().SetLocalScale(glm::vec3(std::clamp(t, 0.0f, 1.0f)));
            return;
        case FlightKind::None: return;
    }
}

void ModelLootable::StepSecond(float t) {
    if (_kind != FlightKind::To) return;
    engine::Transform* target = _target.Get();
    // The looter went while the coin flew: the coin just goes home.
    if (!target) return ReturnToPool();
    // Read anew at each step, so the coin follows a looter that keeps moving; only the middle
    // point stays where it was set at the start.
    const glm::vec3 end = target->position() + glm::vec3(0, 1, 0);
    transform().SetPositionAndRotation(Helper::LerpParabolic(_middle, end, EZCurve::QuadOutIn(t), 1.0f),
                                       engine::Mathf::SlerpUnclamped(_rotMiddle, _rotTo, t));
    transform().SetLocalScale(glm::vec3(1.0f - 0.5f * std::clamp(t, 0.0f, 1.0f)));
}

void ModelLootable::Land() {
    // The kind is copied and cleared first, so the coin no longer counts as flying while the
    // landing is handled.
    const FlightKind kind = _kind;
    _kind = FlightKind::None;
    _target.Reset(nullptr);
    switch (kind) {
        case FlightKind::Drop:
            // Only a live, enabled coin lies in the set (it leaves it when disabled).
            _restPosition = transform().position();
            if (isActiveAndEnabled()) Set().Add(this);
            return;
        case FlightKind::To:
            if (_vibrate) {
                auto haptic = Core::Haptic::ServiceZelHaptic::Container.Resolve(true);
                if (auto* service = haptic.Get()) service->Pattern(Core::Haptic::HapticPattern::Light);
            }
            ReturnToPool();
            return;
        // A coin that lands in a stack stays out of the set: looters get it only through its
        // stack, whose amount already includes it.
        case FlightKind::Into:
        case FlightKind::None: return;
    }
}

void ModelLootable::ReturnToPool() {
    Set().Remove(this);
    EndFlight();
    if (LootableDefinition* d = _definition.Get()) d->ReturnToPool(*this);
}

}  // namespace Modules::Looting
