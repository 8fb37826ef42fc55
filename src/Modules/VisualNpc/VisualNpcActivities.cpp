// The four spawn requests and their activity states.
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Core/Pooling/PrefabPool.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/DialogueNpcSpawnRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcRequest.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "Modules/VisualNpc/SitOnAChairNpcRequest.h"
#include "Modules/VisualNpc/States/DialogueState.h"
#include "Modules/VisualNpc/States/FollowSplineState.h"
#include "Modules/VisualNpc/States/SitOnAChairState.h"
#include "Modules/VisualNpc/States/StayInPointNpcState.h"
#include "Modules/VisualNpc/StayInPointNpcSpawnRequest.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_ASSET(Modules::VisualNpc::DialogueNpcSpawnRequest, "DialogueNpcSpawnRequest");
ENGINE_REGISTER_ASSET(Modules::VisualNpc::SitOnAChairNpcRequest, "SitOnAChairNpcRequest");
ENGINE_REGISTER_ASSET(Modules::VisualNpc::StayInPointNpcSpawnRequest, "StayInPointNpcSpawnRequest");
ENGINE_REGISTER_ASSET(Modules::VisualNpc::FollowSplineNpcRequest, "FollowSplineNpcRequest");

namespace Modules::VisualNpc {

namespace {

// Finds the container of spots of type T, or null when none is attached; the requests and states
// treat null as having no spot to offer.
template <class T>
T* Spots() {
    return T::Container().Resolve(true).Get();
}

// Needs a set reference and at least one live template in it.
bool Usable(const engine::Ref<VisualNpcPrefabs>& templates) { return templates && !templates->Empty(); }

// Each template's pool is asked for the full count, because successive draws may all pick the same
// template. With three templates and a count of 8, each of the three pools is asked for 8.
void Reserve(const engine::Ref<VisualNpcPrefabs>& templates, size_t count) {
    if (!templates) return;
    for (const auto& prefab : templates->VisualNpcs())
        if (ModelVisualNpc* p = prefab.Get()) ::Core::Pooling::PrefabPool<ModelVisualNpc>::Instance(*p).Reserve(count);
}

bool PointsUnlocked() {
    VisualNpcSpawnPoints* points = VisualNpcSpawnRequest::SpawnPoints();
    return points && points->AnyUnlocked();
}

// One visitor at a random unlocked spawn point; none without a point or a template.
ModelVisualNpc* Create(const VisualNpcPrefabs& templates) {
    VisualNpcSpawnPoints* points = VisualNpcSpawnRequest::SpawnPoints();
    ProgressionSpawnPoint* point = points ? points->GetRandomSpawnPoint() : nullptr;
    ModelVisualNpc* prefab = templates.GetRandomNpc();
    if (!point || !prefab) return nullptr;
    engine::Transform& at = point->transform();
    ModelVisualNpc& visitor = ::Core::Pooling::PrefabPool<ModelVisualNpc>::Instance(*prefab).Spawn(at.position(), at.rotation());
    // Release reads this to find the pool the visitor goes back to; without it the visitor would
    // be destroyed instead.
    visitor.Template.Reset(prefab);
    visitor.MakeStates();
    return &visitor;
}

void LogSpawn(const char* kind, ModelVisualNpc& visitor) {
    // Leaves before the lookups and the text are made when nobody would see them.
    if (!engine::Log::Enabled(engine::LogLevel::Info)) return;
    ServiceVisualNpc* service = VisualNpcSpawnRequest::Service();
    // The callers log after Init, so the new visitor is already in this number: the third of at
    // most 8 shows as 3/8.
    const int32_t count = service ? service->CurrentCount.Value() : 0;
    const int32_t max = service ? service->GetMaxNpcCount() : 0;
    engine::Log::Info(std::string("Visitor spawned: ") + kind + " (" + std::to_string(count) + "/" + std::to_string(max) + ")", &visitor);
}

// The share of the remaining way that a body covers this frame. At 0.02 seconds it is 0.2, so a
// gap of 1 shrinks to 0.8 and then 0.64. From 0.1 seconds on it is limited to 1, which lands on
// the target without overshooting.
float Factor() { return std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f); }

void LogLeft(const char* kind) {
    if (engine::Log::Enabled(engine::LogLevel::Info)) engine::Log::Info(std::string("Visitor left: ") + kind);
}

void WarnStuck(ModelVisualNpc& visitor, bool homebound) {
    engine::Log::Warning(homebound ? "A visitor could not walk home in time: it is removed where it stands"
                                   : "A visitor could not reach its spot in time: it goes home",
                         &visitor);
}

}  // namespace

// Builds the states once per visitor object, with empty values. The request's Activity call
// supplies the real ones before Init enters the state, so a pooled visitor gets by without
// building them again.
void ModelVisualNpc::MakeStates() {
    if (StateMachine.stateCount() > 0) return;
    StateMachine.AddStates(std::make_unique<DestroyNpcState>(*this), std::make_unique<DialogueState>(*this, 0.0f, 0.0f),
                           std::make_unique<SitOnAChairState>(*this, ::Core::Utils::FloatRange{}, ::Core::Utils::FloatRange{}),
                           std::make_unique<StayInPointNpcState>(*this, ::Core::Utils::FloatRange{}),
                           std::make_unique<FollowSplineState>(*this));
}

// A copy made ahead: what its first visits would allocate without effect, made now (its states,
// its stroll's point buffer, its animator's parameters, its own listener lists).
void ModelVisualNpc::PrepareSleeping() {
    MakeStates();
    if (FollowSplineState* stroll = StateMachine.FindState<FollowSplineState>()) stroll->PrepareRoute();
    if (!Animator) Animator = std::make_unique<VisualNpcAnimator>(*this, _animator.Get());
    // Room for the listener its first visit adds to each.
    IsStopped.ReserveListeners(1);
    Destination.ReserveListeners(1);
    Speed.ReserveListeners(1);
}

// ---- requests ----

bool DialogueNpcSpawnRequest::CanSpawn() {
    DialogueNpcPoints* points = Spots<DialogueNpcPoints>();
    return points && points->HasEmpty(1);
}
// Both template sets must be usable, as each speaker is drawn from its own.
bool DialogueNpcSpawnRequest::HasSources() const { return PointsUnlocked() && Usable(_firstRandomNpc) && Usable(_secondRandomNpc); }
void DialogueNpcSpawnRequest::ReserveVisitors(size_t count) const {
    Reserve(_firstRandomNpc, count);
    Reserve(_secondRandomNpc, count);
}

ModelVisualNpc* DialogueNpcSpawnRequest::SpawnNpc(const VisualNpcPrefabs& templates) { return Create(templates); }

// The point is drawn here and not in the states, unlike the other three activities, because both
// speakers have to share the same one.
void DialogueNpcSpawnRequest::SpawnBehaviour() {
    DialogueNpcPoints* points = Spots<DialogueNpcPoints>();
    if (!points || !HasSources()) return;
    ModelVisualNpc* a = SpawnNpc(*_firstRandomNpc);
    ModelVisualNpc* b = SpawnNpc(*_secondRandomNpc);
    DialogueNpcPoint* point = points->Get();
    if (!a || !b || !point) return;
    // Rolled once for both, while each speaker rolls its own delay. With a duration of 6 and
    // delays of 0.5 and 1.5, they leave 6.5 and 7.5 seconds after their own talk began.
    const float duration = _randomDialogueDuration.Roll();
    DialogueState& stateA = a->Activity<DialogueState>(*a, duration, _goBackRandomDelay.Roll());
    DialogueState& stateB = b->Activity<DialogueState>(*b, duration, _goBackRandomDelay.Roll());
    // Linked after both Activity calls, since filling a state with fresh values would wipe a link
    // made earlier.
    stateA.Init(&stateB, point->Cell());
    stateB.Init(&stateA, point->SecondCell());
    // Entered once both states are linked, because OnEnter reads the companion's visitor and its
    // life from the link.
    a->Init<DialogueState>();
    b->Init<DialogueState>();
    LogSpawn("visitors_dialogue", *b);
}

// The chair itself is not taken here but in the state's OnEnter, which runs within SpawnBehaviour.
bool SitOnAChairNpcRequest::CanSpawn() {
    VisualNpcChairPoints* chairs = Spots<VisualNpcChairPoints>();
    return chairs && chairs->HasEmpty(NpcCount());
}
bool SitOnAChairNpcRequest::HasSources() const { return PointsUnlocked() && Usable(_randomNpc); }
void SitOnAChairNpcRequest::ReserveVisitors(size_t count) const { Reserve(_randomNpc, count); }
void SitOnAChairNpcRequest::SpawnBehaviour() {
    // Repeated although the service has checked it, since the template reference is dereferenced
    // just below.
    if (!HasSources()) return;
    if (ModelVisualNpc* visitor = Create(*_randomNpc)) {
        // Hands over the ranges and not rolled values: the state rolls them when it is entered.
        visitor->Activity<SitOnAChairState>(*visitor, _sittingRandomDelay, _sittingRandomDuration);
        visitor->Init<SitOnAChairState>();
        LogSpawn("visitors_chair", *visitor);
    }
}

bool StayInPointNpcSpawnRequest::CanSpawn() {
    VisualNpcIdlePoints* points = Spots<VisualNpcIdlePoints>();
    return points && points->HasEmpty(NpcCount());
}
bool StayInPointNpcSpawnRequest::HasSources() const { return PointsUnlocked() && Usable(_randomNpc); }
void StayInPointNpcSpawnRequest::ReserveVisitors(size_t count) const { Reserve(_randomNpc, count); }
void StayInPointNpcSpawnRequest::SpawnBehaviour() {
    // Guards the dereference of the template set below, whoever the caller is.
    if (!HasSources()) return;
    if (ModelVisualNpc* visitor = Create(*_randomNpc)) {
        visitor->Activity<StayInPointNpcState>(*visitor, _randomStayDuration);
        visitor->Init<StayInPointNpcState>();
        LogSpawn("visitors_idle", *visitor);
    }
}

// A path counts as one spot, whichever of its points the stroller has reached.
bool FollowSplineNpcRequest::CanSpawn() {
    FollowSplineNpcSplines* paths = Spots<FollowSplineNpcSplines>();
    return paths && paths->HasEmpty(NpcCount());
}
bool FollowSplineNpcRequest::HasSources() const { return PointsUnlocked() && Usable(_randomNpc); }
void FollowSplineNpcRequest::ReserveVisitors(size_t count) const { Reserve(_randomNpc, count); }
void FollowSplineNpcRequest::SpawnBehaviour() {
    if (!HasSources()) return;
    if (ModelVisualNpc* visitor = Create(*_randomNpc)) {
        // Fresh values for a stroll, while the point buffer of an earlier one is kept by the
        // state's move assignment.
        visitor->Activity<FollowSplineState>(*visitor);
        visitor->Init<FollowSplineState>();
        LogSpawn("visitors_stroll", *visitor);
    }
}

// ---- dialogue ----

DialogueState::DialogueState(ModelVisualNpc& visitor, float dialogueDuration, float goBackDelay)
    : Initializer(visitor), _dialogueDuration(dialogueDuration), _goBackDelay(goBackDelay) {}

void DialogueState::SetCell(Navigation::UnitCell* cell) { _unitCell.Reset(cell); }

void DialogueState::OnEnter() {
    ModelVisualNpc& visitor = *Initializer;
    if (_companionState) _companion = _companionState->Initializer;
    // Noted now, while the companion is known to be the right one; OnRun compares it to notice a
    // companion that was released and perhaps reused.
    if (ModelVisualNpc* companion = _companion.Get()) _companionLife = companion->Life();
    _currentPart = Part::FollowingPoint;
    // The visitor still stands at its spawn point here, which makes this the home it later walks
    // to.
    _startPosition = visitor.Tf().position();
    if (Navigation::UnitCell* cell = _unitCell.Get()) {
        visitor.Destination.SetValue(cell->transform().position());
        // Occupied from the start of the walk and not from arrival, so the cell is taken while the
        // speaker is still on its way.
        cell->Attach(visitor.Tf());
    }
}

// Used from every earlier part, so it also ends an animation that may not have begun. The cell
// stays taken until OnExit, that is, for the whole walk home.
void DialogueState::GoBack() {
    ModelVisualNpc& visitor = *Initializer;
    _elapsedTime = 0.0f;
    visitor.Destination.SetValue(_startPosition);
    if (visitor.Animator) visitor.Animator->ExitDialogueAnimation();
    _currentPart = Part::GoingBack;
}

// The argument is the share of the remaining turn from Factor, not a time. Only the body turns, in
// world space; the visitor's own transform is left alone.
void DialogueState::TurnToCell(float t) {
    ModelVisualNpc& visitor = *Initializer;
    Navigation::UnitCell* cell = _unitCell.Get();
    if (!visitor.ViewDefaultData || !visitor.ViewDefaultData->Transform || !cell) return;
    engine::Transform& body = *visitor.ViewDefaultData->Transform;
    body.SetRotation(glm::slerp(body.rotation(), cell->transform().rotation(), t));
}

void DialogueState::OnRun() {
    ModelVisualNpc& visitor = *Initializer;
    const float t = Factor();
    // The companion's own state is only read while the companion lives and has not gone back to its pool.
    ModelVisualNpc* companion = _companion.Get();
    // The order matters: _companionState is a raw pointer into the companion's machine, so it is
    // followed only after the companion has proved alive and in the same life.
    const bool companionHere = companion && companion->Life() == _companionLife && _companionState &&
                               _companionState->CurrentPart() != Part::GoingBack;
    switch (_currentPart) {
        case Part::FollowingPoint:
            // Arrival is looked at first, so a visitor that arrives in the very frame its
            // companion leaves still waits one frame and then turns home.
            if (visitor.IsDestinationReached()) _currentPart = Part::AwaitingCompanion;
            else if (visitor.LegTimedOut()) {
                WarnStuck(visitor, false);
                GoBack();
            } else if (!companionHere) GoBack();
            break;
        case Part::AwaitingCompanion:
            TurnToCell(t);
            if (!companionHere) {
                GoBack();
                break;
            }
            // Measured from the companion's position with the companion's own reach, not from its
            // part, so the talk can start before the companion's state has noticed its arrival.
            if (companion->DistanceToDestination() <= companion->DistanceToReact()) {
                if (visitor.Animator) visitor.Animator->EnterDialogueAnimation();
                _currentPart = Part::Dialogue;
            }
            break;
        // The companion is no longer looked at here: the two leave at different times, and the one
        // with the longer delay must not be cut short by the other.
        case Part::Dialogue:
            TurnToCell(t);
            _elapsedTime += engine::Time::deltaTime();
            if (_elapsedTime >= _dialogueDuration + _goBackDelay) GoBack();
            break;
        case Part::GoingBack:
            if (visitor.ViewDefaultData && visitor.ViewDefaultData->Transform) {
                engine::Transform& body = *visitor.ViewDefaultData->Transform;
                // Turns back in local space towards the recorded pose, undoing the world-space
                // turn to the cell while the visitor walks.
                body.SetLocalRotation(glm::slerp(body.localRotation(), visitor.ViewDefaultData->LocalRotation, t));
            }
            if (visitor.IsDestinationReached()) {
                LogLeft("visitors_dialogue");
                visitor.GoDestroy();
            } else if (visitor.LegTimedOut()) {
                // Out of time on the way home means removal on the spot, so a stuck visitor cannot
                // hold its place in the count and its cell for good.
                WarnStuck(visitor, true);
                visitor.GoDestroy();
            }
            break;
    }
}

void DialogueState::OnExit() {
    _elapsedTime = 0.0f;
    ModelVisualNpc* visitor = Initializer.Get();
    if (visitor && visitor->Animator) visitor->Animator->ExitDialogueAnimation();
    // Clears the cell only if this visitor still occupies it, so that another occupant is not
    // thrown out. If the visitor is already dead there is nothing to compare, and the cell is
    // cleared anyway.
    if (Navigation::UnitCell* cell = _unitCell.Get(); cell && (!visitor || cell->Unit() == &visitor->Tf())) cell->Detach();
    _currentPart = Part::GoingBack;  // a companion reads this: the talk is over
}

// ---- chair ----

SitOnAChairState::SitOnAChairState(ModelVisualNpc& visitor, ::Core::Utils::FloatRange delay, ::Core::Utils::FloatRange duration)
    : Initializer(visitor), _sittingRandomDelay(delay), _sittingRandomDuration(duration) {}

void SitOnAChairState::OnEnter() {
    ModelVisualNpc& visitor = *Initializer;
    // Must be recorded before any GoBack, which walks to it, even for the case without a chair
    // below.
    _startPosition = visitor.Tf().position();
    VisualNpcChairPoints* chairs = Spots<VisualNpcChairPoints>();
    _chair.Reset(chairs ? chairs->Get() : nullptr);
    _sittingState = SittingState::FollowingSittingPoint;
    _sittingDelay = _sittingRandomDelay.Roll();
    _sittingDuration = _sittingRandomDuration.Roll();
    VisualNpcChairPoint* chair = _chair.Get();
    // Without a chair the visitor is sent to where it already stands, and the walk-home part then
    // removes it.
    if (!chair) {
        GoBack();
        return;
    }
    // Marks the chair as taken before the visitor gets there, so that the next request does not
    // count it as free.
    if (Navigation::UnitCell* cell = chair->Cell()) cell->Attach(visitor.Tf());
    visitor.Destination.SetValue(chair->transform().position());
}

void SitOnAChairState::GoBack() {
    ModelVisualNpc& visitor = *Initializer;
    if (visitor.Animator) visitor.Animator->ExitSittingAnimation();
    // Sitting stopped the agent. Left stopped, the visitor would not walk, and its leg time would
    // stand still too, so the time limit could not remove it either.
    visitor.IsStopped.SetValue(false);
    visitor.Destination.SetValue(_startPosition);
    _sittingState = SittingState::GoingBack;
}

void SitOnAChairState::OnRun() {
    ModelVisualNpc& visitor = *Initializer;
    const float t = Factor();
    // Null when no resting pose was recorded; the visit then runs its normal course without moving
    // the body.
    engine::Transform* body = visitor.ViewDefaultData ? visitor.ViewDefaultData->Transform.Get() : nullptr;
    switch (_sittingState) {
        case SittingState::FollowingSittingPoint:
            if (visitor.IsDestinationReached()) _sittingState = SittingState::SittingDelay;
            else if (visitor.LegTimedOut()) {
                WarnStuck(visitor, false);
                GoBack();
            }
            break;
        case SittingState::SittingDelay:
            _elapsedTime += engine::Time::deltaTime();
            // The delay runs after arrival, with the visitor still standing and its agent not yet
            // stopped.
            if (_elapsedTime >= _sittingDelay) {
                if (visitor.Animator) visitor.Animator->EnterSittingAnimation();
                visitor.IsStopped.SetValue(true);
                // The same clock measures the sitting time next, so the delay must not be counted
                // into it.
                _elapsedTime = 0.0f;
                _sittingState = SittingState::Sitting;
            }
            break;
        case SittingState::Sitting: {
            VisualNpcChairPoint* chair = _chair.Get();
            // Just the body glides to the seat while the visitor itself stays where it stopped, so
            // the walk home starts from there. If the chair has gone, the visitor sits out its
            // time without the glide.
            if (engine::Transform* seat = chair ? chair->NpcSittingPoint() : nullptr; seat && body) {
                body->SetPosition(glm::mix(body->position(), seat->position(), t));
                body->SetRotation(glm::slerp(body->rotation(), seat->rotation(), t));
            }
            _elapsedTime += engine::Time::deltaTime();
            if (_elapsedTime >= _sittingDuration) GoBack();
            break;
        }
        case SittingState::GoingBack:
            // A body implies that the resting pose exists, so it can be read here unchecked. Local
            // values let the body follow the walking visitor while it glides back into place.
            if (body) {
                body->SetLocalPosition(glm::mix(body->localPosition(), visitor.ViewDefaultData->LocalPosition, t));
                body->SetLocalRotation(glm::slerp(body->localRotation(), visitor.ViewDefaultData->LocalRotation, t));
            }
            if (visitor.IsDestinationReached()) {
                LogLeft("visitors_chair");
                visitor.GoDestroy();
            } else if (visitor.LegTimedOut()) {
                WarnStuck(visitor, true);
                visitor.GoDestroy();
            }
            break;
    }
}

// Frees the chair here and not in GoBack, so it stays taken until the visitor has gone home and
// been removed.
void SitOnAChairState::OnExit() {
    ModelVisualNpc* visitor = Initializer.Get();
    if (VisualNpcChairPoint* chair = _chair.Get())
        if (Navigation::UnitCell* cell = chair->Cell(); cell && (!visitor || cell->Unit() == &visitor->Tf())) cell->Detach();
    if (visitor && visitor->Animator) visitor->Animator->ExitSittingAnimation();
    _elapsedTime = 0.0f;
}

// ---- idle point ----

StayInPointNpcState::StayInPointNpcState(ModelVisualNpc& visitor, ::Core::Utils::FloatRange duration)
    : Initializer(visitor), _randomStayDuration(duration) {}

void StayInPointNpcState::OnEnter() {
    ModelVisualNpc& visitor = *Initializer;
    _startPosition = visitor.Tf().position();
    VisualNpcIdlePoints* points = Spots<VisualNpcIdlePoints>();
    // Taken on entering; a missing point is handled below by going home at once.
    _idlePoint.Reset(points ? points->Get() : nullptr);
    _stayingState = StayingState::FollowingPoint;
    _stayDuration = _randomStayDuration.Roll();
    VisualNpcIdlePoint* point = _idlePoint.Get();
    if (!point) {
        GoBack();
        return;
    }
    // Holds the point during the whole visit, the walks included.
    if (Navigation::UnitCell* cell = point->Cell()) cell->Attach(visitor.Tf());
    visitor.Destination.SetValue(point->transform().position());
}

void StayInPointNpcState::GoBack() {
    Initializer->Destination.SetValue(_startPosition);
    // Not needed for the walk home, which is limited by the visitor's own leg time.
    _elapsedTime = 0.0f;
    _stayingState = StayingState::GoingBack;
}

void StayInPointNpcState::OnRun() {
    ModelVisualNpc& visitor = *Initializer;
    switch (_stayingState) {
        case StayingState::FollowingPoint:
            // The stay is counted from the next frame on, so the walk takes nothing from it.
            if (visitor.IsDestinationReached()) _stayingState = StayingState::Staying;
            else if (visitor.LegTimedOut()) {
                WarnStuck(visitor, false);
                GoBack();
            }
            break;
        case StayingState::Staying:
            _elapsedTime += engine::Time::deltaTime();
            // A stay rolled as 0 ends in the first frame of standing.
            if (_elapsedTime >= _stayDuration) GoBack();
            break;
        case StayingState::GoingBack:
            if (visitor.IsDestinationReached()) {
                LogLeft("visitors_idle");
                visitor.GoDestroy();
            } else if (visitor.LegTimedOut()) {
                WarnStuck(visitor, true);
                visitor.GoDestroy();
            }
            break;
    }
}

void StayInPointNpcState::OnExit() {
    ModelVisualNpc* visitor = Initializer.Get();
    // If the point was destroyed during the visit there is no cell to free. Otherwise it is
    // cleared when this visitor holds it, or when the visitor itself is gone.
    if (VisualNpcIdlePoint* point = _idlePoint.Get())
        if (Navigation::UnitCell* cell = point->Cell(); cell && (!visitor || cell->Unit() == &visitor->Tf())) cell->Detach();
    _elapsedTime = 0.0f;
}

// ---- stroll ----

FollowSplineState::FollowSplineState(ModelVisualNpc& visitor) : Initializer(visitor) {}

FollowSplineState& FollowSplineState::operator=(FollowSplineState&& fresh) noexcept {
    Initializer = std::move(fresh.Initializer);
    _unitSpline = std::move(fresh._unitSpline);
    // A newly constructed state has no buffer, so the present one survives the assignment and the
    // next stroll can bind it again.
    if (fresh._splinePoints) _splinePoints = std::move(fresh._splinePoints);
    // Comes in as false from a new state, so Points gives null until OnEnter, although the kept
    // buffer still holds the earlier stroll's points.
    _hasRoute = fresh._hasRoute;
    _startPosition = fresh._startPosition;
    _isRouteCompleted = fresh._isRouteCompleted;
    return *this;
}

// Makes the buffer without a spline and does nothing if one exists; OnEnter binds it to the path
// drawn for the stroll.
void FollowSplineState::PrepareRoute() {
    if (!_splinePoints) _splinePoints = std::make_unique<Navigation::SplinePoints>(PointCount);
}

// The flag switches OnRun over to the walk home, where the points are no longer read.
void FollowSplineState::GoBack() {
    Initializer->Destination.SetValue(_startPosition);
    _isRouteCompleted = true;
}

void FollowSplineState::OnEnter() {
    ModelVisualNpc& visitor = *Initializer;
    _startPosition = visitor.Tf().position();
    FollowSplineNpcSplines* paths = Spots<FollowSplineNpcSplines>();
    _unitSpline.Reset(paths ? paths->Get() : nullptr);
    Navigation::UnitSplineContainer* path = _unitSpline.Get();
    engine::SplineContainer* spline = path ? path->Spline() : nullptr;
    // Covers a missing container, no path handed out and a path without a spline. The points may
    // still be unmade then, which the flag set by GoBack keeps OnRun from touching.
    if (!spline) {
        GoBack();
        return;
    }
    if (Navigation::UnitCell* cell = path->Cell()) cell->Attach(visitor.Tf());
    if (_splinePoints) _splinePoints->Rebind(*spline);  // the points of an earlier stroll, replaced
    else _splinePoints = std::make_unique<Navigation::SplinePoints>(*spline, PointCount);
    _hasRoute = true;
    // The positions are computed for the spline just bound before one is read; reading first would
    // give the earlier stroll's places.
    _splinePoints->CreatePositions();
    _splinePoints->SetPoint(0);
    visitor.Destination.SetValue(_splinePoints->GetCurrentPoint());
}

void FollowSplineState::OnRun() {
    ModelVisualNpc& visitor = *Initializer;
    if (!_isRouteCompleted) {
        if (visitor.IsDestinationReached()) {
            // Of the 16 points, numbered 0 to 15, reaching the last starts the walk home; each
            // earlier one makes the next the new destination.
            if (_splinePoints->IsLastPoint()) GoBack();
            else visitor.Destination.SetValue(_splinePoints->SetNextPoint());
        } else if (visitor.LegTimedOut()) {
            WarnStuck(visitor, false);
            GoBack();
        }
        // The way home is first tested in the next frame, so a path that ends near the start does
        // not remove the visitor in the same call.
        return;
    }
    // Compared with the start position itself and within the visitor's own reach, whatever the
    // agent reports about its path.
    if (glm::distance(visitor.Tf().position(), _startPosition) <= visitor.DistanceToReact()) {
        LogLeft("visitors_stroll");
        visitor.GoDestroy();
    } else if (visitor.LegTimedOut()) {
        WarnStuck(visitor, true);
        visitor.GoDestroy();
    }
}

void FollowSplineState::OnExit() {
    ModelVisualNpc* visitor = Initializer.Get();
    if (Navigation::UnitSplineContainer* path = _unitSpline.Get())
        if (Navigation::UnitCell* cell = path->Cell(); cell && (!visitor || cell->Unit() == &visitor->Tf())) cell->Detach();
    // Cleared so that another entry into this state begins with the path and not with the walk
    // home.
    _isRouteCompleted = false;
}

}  // namespace Modules::VisualNpc
