// The ambient-visitor service, its settings selector, spawn points, templates, spot containers
// and the visitor itself.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PoolingExt.h"
#include "Core/Utils/Helper.h"
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"
#include "Modules/VisualNpc/DialogueNpcPoints.h"
#include "Modules/VisualNpc/FollowSplineNpcSplines.h"
#include "Modules/VisualNpc/ModelVisualNpc.h"
#include "Modules/VisualNpc/ServiceVisualNpc.h"
#include "Modules/VisualNpc/SetVisualNpcSpawnSettingsByRating.h"
#include "Modules/VisualNpc/VisualNpcChairPoints.h"
#include "Modules/VisualNpc/VisualNpcIdlePoints.h"
#include "Modules/VisualNpc/VisualNpcPrefabs.h"
#include "Modules/VisualNpc/VisualNpcSpawnPoints.h"
#include "Modules/VisualNpc/VisualNpcSpawnRequest.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::ServiceVisualNpc, "ServiceVisualNpc");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::SetVisualNpcSpawnSettingsByRating, "SetVisualNpcSpawnSettingsByRating");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::VisualNpcSpawnPoints, "VisualNpcSpawnPoints");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::ModelVisualNpc, "ModelVisualNpc");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::DialogueNpcPoint, "DialogueNpcPoint");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::DialogueNpcPoints, "DialogueNpcPoints");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::VisualNpcChairPoint, "VisualNpcChairPoint");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::VisualNpcChairPoints, "VisualNpcChairPoints");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::VisualNpcIdlePoint, "VisualNpcIdlePoint");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::VisualNpcIdlePoints, "VisualNpcIdlePoints");
ENGINE_REGISTER_COMPONENT(Modules::VisualNpc::FollowSplineNpcSplines, "FollowSplineNpcSplines");
ENGINE_REGISTER_ASSET(Modules::VisualNpc::VisualNpcPrefabs, "VisualNpcPrefabs");

namespace Modules::VisualNpc {

using ::Core::DependencyManagement::ZelLocator;

// ---- service ----

::Core::DependencyManagement::SingleContainer<ServiceVisualNpc>& ServiceVisualNpc::Container() {
    return ZelLocator::Single<ServiceVisualNpc>();
}

void ServiceVisualNpc::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_requests", _requests);
}

void ServiceVisualNpc::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("CurrentCount", CurrentCount);
}

// A missing or dead node counts as locked, so a service without one spawns nothing.
bool ServiceVisualNpc::IsUnlocked() const {
    const Progression::ProgressionNode* node = _node.Get();
    return node && node->Unlocked.Value();
}

Customers::Happiness::ServiceCustomersHappiness& ServiceVisualNpc::CustomersHappiness() {
    return *Customers::Happiness::ServiceCustomersHappiness::Container().Resolve();
}

void ServiceVisualNpc::Awake() {
    _allNpcList.reserve(32);
    // Room for every request at once, so that gathering candidates later needs no new memory.
    _candidates.reserve(_requests.size());
    Container().Attach(this);
    CurrentSettings.AddListener<&ServiceVisualNpc::OnSettings>(this);
}

void ServiceVisualNpc::OnDestroy() {
    CurrentSettings.RemoveListener<&ServiceVisualNpc::OnSettings>(this);
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// A change to another row restarts the delay with that row's range; the same row changes nothing.
void ServiceVisualNpc::OnSettings(const std::optional<SpawnNpcSettings>& settings) {
    // Cleared settings leave _lastSettings as it was. The same row set again after a gap therefore
    // counts as no change, and the running delay goes on.
    if (!settings) return;
    if (_lastSettings && *_lastSettings == *settings) return;
    _lastSettings = settings;
    UpdateTimer();
}

// A visitor already listed is not added again. The count is written from the list's size instead
// of being incremented, so a repeated call cannot raise it.
void ServiceVisualNpc::Register(ModelVisualNpc& visitor) {
    if (std::find(_allNpcList.begin(), _allNpcList.end(), engine::Ref<ModelVisualNpc>(visitor)) == _allNpcList.end())
        _allNpcList.emplace_back(visitor);
    CurrentCount.SetValue(static_cast<int32_t>(_allNpcList.size()));
}

void ServiceVisualNpc::Unregister(ModelVisualNpc& visitor) {
    // Dead references are swept out in the same pass, so the count may fall by more than one.
    std::erase_if(_allNpcList, [&visitor](const engine::Ref<ModelVisualNpc>& v) { return !v.IsAlive() || v.Get() == &visitor; });
    CurrentCount.SetValue(static_cast<int32_t>(_allNpcList.size()));
}

// With a maximum of 8 and a minimum of 1, happiness 0.3 gives 2.4, rounded up to 3; happiness 0
// gives 0, raised to 1; happiness 1.2 gives 10, cut to 8.
int32_t ServiceVisualNpc::MaxFor(float happiness, const SpawnNpcSettings& s) {
    auto m = static_cast<int32_t>(std::ceil(happiness * static_cast<float>(s.MaxCount())));
    if (m > s.MaxCount()) m = s.MaxCount();
    // Applied after the upper limit, so the minimum wins in a row whose minimum is the larger
    // number.
    if (m < s.MinCount()) m = s.MinCount();
    return m;
}

int32_t ServiceVisualNpc::GetMaxNpcCount() const {
    const auto& settings = CurrentSettings.Value();
    // Returns before happiness is asked for. CustomersHappiness dereferences what it resolves, so
    // that service must be attached once a row is set.
    if (!settings) return 0;
    return MaxFor(CustomersHappiness().Value(), *settings);
}

// Without settings the last rolled delay stays and just the clock returns to 0.
void ServiceVisualNpc::UpdateTimer() {
    if (const auto& settings = CurrentSettings.Value()) _randomDelay = settings->DelayFork().Roll();
    _elapsedTime = 0.0f;
}

bool ServiceVisualNpc::CanPerformRequest(VisualNpcSpawnRequest& request) {
    // The whole group must fit: at 7 visitors with a maximum of 8, a request for one passes (8),
    // while a request for two is refused (9).
    if (CurrentCount.Value() + request.NpcCount() > GetMaxNpcCount()) return false;
    if (!request.CanSpawn()) return false;
    // Asked last, so the warning is raised for a request that had room and a free spot and still
    // could not spawn. The flag then keeps later refusals of that request quiet.
    if (!request.HasSources()) {
        if (!request.warnedSources)
            engine::Log::Warning("The visitor request " + request.name() + " has no unlocked spawn point or no template: it spawns nothing", this);
        request.warnedSources = true;
        return false;
    }
    return true;
}

// Refills the shared _candidates list with the requests that could run right now and draws one. An
// empty list has to come out as null, which is reported as false.
bool ServiceVisualNpc::TryGetRandomAvailableRequest(VisualNpcSpawnRequest*& request) {
    _candidates.clear();
    for (const auto& r : _requests)
        if (VisualNpcSpawnRequest* candidate = r.Get(); candidate && CanPerformRequest(*candidate)) _candidates.push_back(candidate);
    request = ::Core::Utils::Helper::GetRandomItem(_candidates);
    // Emptied again so that no raw request pointers are kept between attempts; the reserved memory
    // stays.
    _candidates.clear();
    return request != nullptr;
}

void ServiceVisualNpc::Spawn() {
    VisualNpcSpawnRequest* request = nullptr;
    if (!TryGetRandomAvailableRequest(request)) return;
    if (request->CanSpawn()) request->SpawnBehaviour();
}

void ServiceVisualNpc::Update() {
    // While locked or without a row, the clock stands still and no pool is filled, so the first
    // delay counts from the moment both conditions hold.
    if (!IsUnlocked() || !CurrentSettings.Value()) return;
    // Once open (at the level's start, or when unlocked), and again for a row with a higher
    // maximum: every template may be drawn for every visitor up to the row's maximum.
    if (const int32_t max = CurrentSettings.Value()->MaxCount(); max > _reservedCount) {
        // Remembers the highest maximum served so far: a row of 8 reserves, a later row of 5 does
        // nothing, and a row of 12 reserves again with 12.
        _reservedCount = max;
        for (const auto& r : _requests)
            if (const VisualNpcSpawnRequest* request = r.Get()) request->ReserveVisitors(static_cast<size_t>(max));
    }
    _elapsedTime += engine::Time::deltaTime();
    if (_elapsedTime < _randomDelay) return;
    // Restarted before the attempt and whatever its outcome, so a failed attempt also waits a full
    // new delay. Time beyond the delay is dropped: at 5.3 seconds of a 5 second delay the next
    // count starts from 0, not 0.3.
    UpdateTimer();
    Spawn();
}

// ---- settings by rating ----

void SetVisualNpcSpawnSettingsByRating::Fields(engine::FieldVisitor& v) {
    engine::Behaviour::Fields(v);
    v.Field("_ratingNode", _ratingNode);
    v.Field("_levels", _levels);
}

void SetVisualNpcSpawnSettingsByRating::Awake() {
    // Refused here because Choose returns index 0 even for an empty list and OnLevel uses that
    // index unchecked.
    if (_levels.empty()) throw std::invalid_argument("SetVisualNpcSpawnSettingsByRating " + gameObject().name() + " has no rows");
}

// For rows rated 0, 3 and 5, level 4 gives index 1, level 9 gives index 2, and level 2 gives index
// 0 as the fallback. The fallback goes by position: for rows rated 5 and 3, level 2 still gives
// index 0.
size_t SetVisualNpcSpawnSettingsByRating::Choose(const std::vector<Level>& levels, int32_t rating) {
    size_t chosen = 0;
    int32_t best = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const int32_t r = levels[i].Rating();
        if (r > 0 && r <= rating && r > best) {
            best = r;
            chosen = i;
        }
    }
    return chosen;
}

void SetVisualNpcSpawnSettingsByRating::Start() {
    // Without a service at this moment the selector does not subscribe at all, so one that appears
    // later gets no row from it.
    if (!ServiceVisualNpc::Container().Resolve(true).Get() || _levels.empty()) return;
    if (Progression::ProgressionNode* node = _ratingNode.Get()) {
        // Holds the node that was really subscribed to, so OnDestroy removes the listener from
        // that one even if _ratingNode has changed, and does nothing if Start left early.
        _subscribed.Reset(node);
        node->Progress.AddListener<&SetVisualNpcSpawnSettingsByRating::OnLevel>(this);
    }
}

void SetVisualNpcSpawnSettingsByRating::OnDestroy() {
    if (Progression::ProgressionNode* node = _subscribed.Get())
        node->Progress.RemoveListener<&SetVisualNpcSpawnSettingsByRating::OnLevel>(this);
}

void SetVisualNpcSpawnSettingsByRating::OnLevel(const int32_t& level) {
    // Resolved afresh on each level change, since the service may have gone while this selector
    // still listens.
    if (ServiceVisualNpc* service = ServiceVisualNpc::Container().Resolve(true).Get())
        service->CurrentSettings.SetValue(_levels[Choose(_levels, level)].SpawnSettings());
}

// ---- spawn points and templates ----

::Core::DependencyManagement::SingleContainer<VisualNpcSpawnPoints>& VisualNpcSpawnPoints::Container() {
    return ZelLocator::Single<VisualNpcSpawnPoints>();
}

void VisualNpcSpawnPoints::Awake() {
    _temp.reserve(16);
    Container().Attach(this);
}

void VisualNpcSpawnPoints::OnDestroy() {
    Container().Detach(this);
    AViewModel::OnDestroy();
}

// Collects the unlocked points in the reused _temp list and draws one. A point without a node is
// passed over, even before its lock is asked about.
ProgressionSpawnPoint* VisualNpcSpawnPoints::GetRandomSpawnPoint() {
    _temp.clear();
    for (const auto& p : _spawnPoints)
        if (ProgressionSpawnPoint* point = p.Get(); point && point->Node() && point->IsUnlocked()) _temp.push_back(point);
    return ::Core::Utils::Helper::GetRandomItem(_temp);
}

// Must use the same test as GetRandomSpawnPoint: requests rely on it to promise that a point can
// be drawn afterwards.
bool VisualNpcSpawnPoints::AnyUnlocked() const {
    return std::any_of(_spawnPoints.begin(), _spawnPoints.end(), [](const engine::Ref<ProgressionSpawnPoint>& p) {
        return p && p->Node() && p->IsUnlocked();
    });
}

// Looks at every live point, locked ones included, and returns null when there is none.
ProgressionSpawnPoint* VisualNpcSpawnPoints::GetClosestSpawnPoint(glm::vec3 position) const {
    ProgressionSpawnPoint* best = nullptr;
    float bestDistance = 0;
    for (const auto& p : _spawnPoints) {
        ProgressionSpawnPoint* point = p.Get();
        if (!point) continue;
        const float d = glm::distance(point->transform().position(), position);
        // The test for no best yet lets the first point in whatever its distance, so the starting
        // value 0 is not compared. Of equally near points the earlier stays.
        if (!best || d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

// The draw can land on a reference whose template is dead, so callers must test the result for
// null.
ModelVisualNpc* VisualNpcPrefabs::GetRandomNpc() const { return ::Core::Utils::Helper::GetRandomItem(_modelVisualNpcs).Get(); }

bool VisualNpcPrefabs::Empty() const {
    return std::none_of(_modelVisualNpcs.begin(), _modelVisualNpcs.end(), [](const engine::Ref<ModelVisualNpc>& m) { return m.IsAlive(); });
}

// Looked up on each call and null when no container is attached, which the callers test.
VisualNpcSpawnPoints* VisualNpcSpawnRequest::SpawnPoints() { return VisualNpcSpawnPoints::Container().Resolve(true).Get(); }
ServiceVisualNpc* VisualNpcSpawnRequest::Service() { return ServiceVisualNpc::Container().Resolve(true).Get(); }

// ---- visitor ----

VisualNpcAnimator::VisualNpcAnimator(ModelVisualNpc& visitor, engine::Animator* animator) : _visitor(visitor), _animator(animator) {}

void VisualNpcAnimator::OnUpdate() {
    engine::Animator* animator = _animator.Get();
    ModelVisualNpc* visitor = _visitor.Get();
    if (animator && visitor) animator->SetFloat("Movement", visitor->NormalizedMagnitude());
}

DestroyNpcState::DestroyNpcState(ModelVisualNpc& initializer) : Initializer(initializer) {}

// Entering this state is the removal itself: the visitor goes back to its pool, or is destroyed if
// it has no template.
void DestroyNpcState::OnEnter() {
    if (ModelVisualNpc* visitor = Initializer.Get()) visitor->Release();
}

void ModelVisualNpc::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_distanceToReact", _distanceToReact);
    v.Field("_defaultSpeed", _defaultSpeed);
    v.Field("_animator", _animator);
    v.Field("_viewTransform", _viewTransform);
    v.Field("_navMeshAgent", _navMeshAgent);
}

void ModelVisualNpc::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Destination", Destination);
    v.Property("Speed", Speed);
    v.Property("IsStopped", IsStopped);
}

glm::vec3 ModelVisualNpc::Velocity() const {
    const engine::NavMeshAgent* agent = _navMeshAgent.Get();
    return agent ? agent->velocity() : glm::vec3(0.0f);
}

// The straight-line distance, not the length of the path still to walk.
float ModelVisualNpc::DistanceToDestination() { return glm::distance(Tf().position(), Destination.Value()); }

// Runs once per life of a pooled visitor: _initialized blocks repeats until Unsubscribe clears it.
// From here on the visitor counts towards the service's maximum.
void ModelVisualNpc::InitOnce() {
    if (_initialized) return;
    _spawnPosition = Tf().position();
    _legTime = 0.0f;
    IsStopped.AddListener<&ModelVisualNpc::OnStopped>(this);
    Destination.AddListener<&ModelVisualNpc::OnDestination>(this);
    Speed.AddListener<&ModelVisualNpc::OnSpeed>(this);
    // Set after the listeners are added, so that OnSpeed can hand the speed to the agent.
    Speed.SetValue(_defaultSpeed);
    if (!Animator) Animator = std::make_unique<VisualNpcAnimator>(*this, _animator.Get());
    // The body's resting pose is recorded at the first start and kept through pooling. Release and
    // the walks home restore it, so it must not be taken again while the body is turned or
    // displaced.
    if (!ViewDefaultData)
        if (engine::Transform* view = _viewTransform.Get()) ViewDefaultData.emplace(*view);
    if (ServiceVisualNpc* service = ServiceVisualNpc::Container().Resolve(true).Get()) service->Register(*this);
    _initialized = true;
}

void ModelVisualNpc::Unsubscribe() {
    // A visitor still asleep in its pool, or already released, has no listeners and no place in
    // the service's list, so destroying it skips all this.
    if (!_initialized) return;
    IsStopped.RemoveListener<&ModelVisualNpc::OnStopped>(this);
    Destination.RemoveListener<&ModelVisualNpc::OnDestination>(this);
    Speed.RemoveListener<&ModelVisualNpc::OnSpeed>(this);
    if (ServiceVisualNpc* service = ServiceVisualNpc::Container().Resolve(true).Get()) service->Unregister(*this);
    _initialized = false;
}

// A pooled visitor comes back as a fresh copy of its template would: unregistered, its values and
// its body's pose the template's, its next Init subscribing and registering again.
void ModelVisualNpc::Release() {
    ModelVisualNpc* templ = Template.Get();
    if (!templ) {
        // There is no pool to return to; the listeners and the registration are then dropped in
        // OnDestroy.
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    // Has to come before the values are reset. With listeners still attached the resets would
    // reach the agent, and the destination reset would use up the suppress flag set below.
    Unsubscribe();
    // Tells a reused visitor from its former self: a companion that noted life 3 finds 4 here and
    // knows its partner has left, though the object is the same.
    ++_life;
    _suppressFirstDestinationListenerInvocation = true;
    _legTime = 0.0f;
    Destination.SetValue(templ->Destination.Value());
    Speed.SetValue(templ->Speed.Value());
    IsStopped.SetValue(templ->IsStopped.Value());
    if (ViewDefaultData)
        if (engine::Transform* body = ViewDefaultData->Transform.Get())
            body->SetLocalPositionAndRotation(ViewDefaultData->LocalPosition, ViewDefaultData->LocalRotation);
    ::Core::Pooling::PoolingExt::RemovePoolable(*templ, this);
}

void ModelVisualNpc::OnStopped(const bool& stopped) {
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->SetIsStopped(stopped);
}

void ModelVisualNpc::OnDestination(const glm::vec3& destination) {
    // Restarted even for the suppressed call, so each leg of a walk has its own time limit.
    _legTime = 0.0f;
    // The first call of each life is swallowed, so the value a visitor starts out with is not sent
    // to the agent as a place to walk to.
    if (_suppressFirstDestinationListenerInvocation) {
        _suppressFirstDestinationListenerInvocation = false;
        return;
    }
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) (void)agent->SetDestination(destination);
}

void ModelVisualNpc::OnSpeed(const float& speed) {
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) agent->speed = speed;
}

// Goes through the state machine instead of calling Release directly, so that the running
// activity's OnExit can give up its spot first.
void ModelVisualNpc::GoDestroy() { StateMachine.SetState<DestroyNpcState>(); }

void ModelVisualNpc::Update() {
    if (!_initialized) return;
    // Only walking time counts towards the limit: a visitor that sits stopped or has arrived does
    // not use it up. Counted before the states run, so a destination set by a state starts its leg
    // at 0.
    if (!IsStopped.Value() && !IsDestinationReached()) _legTime += engine::Time::deltaTime();
    StateMachine.Run();
    if (Animator) Animator->OnUpdate();
}

void ModelVisualNpc::OnDestroy() {
    Unsubscribe();
    AViewModel::OnDestroy();
}

}  // namespace Modules::VisualNpc
