/*
 * Runs a cleaner over whichever seats are enabled, which enter and leave the locator's set by
 * themselves. Each frame the booster chooses between working and idling. Working holds one target
 * seat across frames until it is no longer dirty, then searches again. Both modes steer through
 * SetDestination, which filters out repeated targets.
 */
#include "Modules/CaffeCleaner/ModelCaffeCleaner.h"

#include <limits>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/CaffeCleaner/GarbageSeat.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ModelCaffeCleaner, "ModelCaffeCleaner");
ENGINE_REGISTER_COMPONENT(GarbageSeat, "GarbageSeat");

using Core::DependencyManagement::ZelLocator;
using Core::Utils::Helper;
using Modules::Stacking::Core::VMStackable;

// ---- seat -------------------------------------------------------------------

void GarbageSeat::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("anchor", anchor);
    v.Field("pile", pile);
}

void GarbageSeat::OnEnable() { ZelLocator::Set<ISeat>().Add(this); }
void GarbageSeat::OnDisable() { ZelLocator::Set<ISeat>().Remove(this); }

engine::Transform& GarbageSeat::Anchor() {
    engine::Transform* a = anchor.Get();
    return a ? *a : transform();
}

// A seat without a pile counts as not dirty, so the search passes over it.
bool GarbageSeat::Dirty() {
    const auto* p = pile.Get();
    return p && p->Amount.Value() > 0;
}

// Clears the result first and succeeds just when the pile yields a non-null item, so a failed pick
// cannot leave a stale pointer with the caller.
bool GarbageSeat::PopGarbage(VMStackable*& item) {
    item = nullptr;
    auto* p = pile.Get();
    return p && p->TryPop(item) && item;
}

// ---- cleaner ----------------------------------------------------------------

Core::DependencyManagement::SingleContainer<ModelCaffeCleaner>& ModelCaffeCleaner::Container() {
    return ZelLocator::Single<ModelCaffeCleaner>();
}

void ModelCaffeCleaner::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("definition", definition);
    v.Field("agent", agent);
    v.Field("parking", parking);
    v.Field("cleanRadius", cleanRadius);
}

void ModelCaffeCleaner::Awake() { Container().Attach(this); }
void ModelCaffeCleaner::OnDestroy() { Container().Detach(this); }

void ModelCaffeCleaner::Update() {
    const auto* booster = definition.Get();
    // Idling does not clear Seat, so a booster started again goes on with the same seat if it is
    // still dirty.
    if (booster && booster->Active()) ActiveTick();
    else IdleTick();
}

void ModelCaffeCleaner::SetDestination(glm::vec3 position) {
    engine::NavMeshAgent* a = agent.Get();
    if (!a || !a->enabled()) return;
    // Setting an unchanged destination every frame would re-plan the corridor each time.
    if (a->hasDestination() && a->destination() == position) return;
    a->SetDestination(position);
}

void ModelCaffeCleaner::ActiveTick() {
    ISeat* seat = Seat.Get();
    if (seat && !seat->Dirty()) Seat = engine::Ref<ISeat>(), seat = nullptr;
    if (!seat) {
        // The seat found here is driven to from the next frame; this frame still runs the idle
        // step. When none is dirty, Seat stays empty and the search repeats every frame.
        Seat = engine::Ref<ISeat>(FindDirtySeat());
        return IdleTick();
    }
    engine::NavMeshAgent* a = agent.Get();
    if (!a) return;
    const glm::vec3 anchor = seat->Anchor().position();
    SetDestination(anchor);
    const glm::vec3 at = a->transform().position();
    // Squares are compared, which saves a root: a radius of 1.5 m means a limit of 2.25, and a
    // seat exactly at the limit is still out of reach.
    if (Helper::SqrDistance(anchor, at) >= cleanRadius * cleanRadius) return;
    VMStackable* item = nullptr;
    if (!seat->PopGarbage(item) || !item) return;
    // The level is tested first so that no string is built for a disabled log. The cast crosses
    // from the interface to the component, so every ISeat in the set has to be an
    // engine::Component as well.
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Seat cleaner took garbage: " + dynamic_cast<engine::Component&>(*seat).gameObject().name(), this);
    item->TweenRemove(at, false);
}

void ModelCaffeCleaner::IdleTick() {
    engine::NavMeshAgent* a = agent.Get();
    const engine::Transform* spot = parking.Get();
    if (!a || !spot) return;
    SetDestination(spot->position());
    engine::Transform& body = a->transform();
    // Each frame turns the body by deltaTime's share of the angle still left, about a sixtieth at
    // 60 frames a second, so the turn starts fast and eases out.
    if (Helper::SqrDistance(spot->position(), body.position()) < cleanRadius * cleanRadius)
        body.SetRotation(engine::Mathf::SlerpUnclamped(body.rotation(), spot->rotation(), engine::Time::deltaTime()));
}

ISeat* ModelCaffeCleaner::FindDirtySeat() {
    const engine::NavMeshAgent* a = agent.Get();
    if (!a) return nullptr;
    const glm::vec3 at = a->transform().position();
    ISeat* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (ISeat* seat : ZelLocator::Set<ISeat>()) {
        if (!seat->Dirty()) continue;
        const float d = Helper::SqrDistance(seat->Anchor().position(), at);
        // The strict comparison keeps the first of equally near seats: squared distances 9, 4 and
        // 4 choose the second seat.
        if (d < bestDistance) best = seat, bestDistance = d;
    }
    return best;
}
