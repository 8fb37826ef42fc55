/*
 * Runs one critic's visit from Init to Release. Init copies the level, takes the table's cell and
 * enters the first state; from then on Update steps the animator and the state machine each frame.
 * Speed, Destination and IsAgentEnabled have listeners, added in Awake, that hand each change to
 * the navigation agent. Release either resets the critic and returns it to its template's pool or
 * destroys it. A visit counter, raised in Init and in the reset, lets a delayed camera cue notice
 * that its visit is over.
 */
#include "Modules/RestaurantCritic/CriticModel.h"

#include <glm/geometric.hpp>

#include "Core/Pooling/PoolingExt.h"
#include "Modules/RestaurantCritic/CriticView.h"
#include "Modules/RestaurantCritic/States/DestroyCriticState.h"
#include "Modules/RestaurantCritic/States/LeaveRestaurantState.h"
#include "Modules/RestaurantCritic/States/OrderPendingState.h"
#include "Modules/RestaurantCritic/States/ShowResultState.h"
#include "Modules/RestaurantCritic/States/SitDownState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCritic::CriticModel, "CriticModel");

namespace Modules::RestaurantCritic {

// The parameter names are hashed once here, so the per-frame update passes a ready hash instead of
// a string.
CriticAnimator::CriticAnimator(CriticModel& model, engine::Animator* animator)
    : _model(&model),
      _animator(animator),
      _movement(engine::Animator::StringToHash("Movement")),
      _isSitting(engine::Animator::StringToHash("IsSitting")),
      _isEating(engine::Animator::StringToHash("IsEating")) {}

void CriticAnimator::OnUpdate() {
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat(_movement, _model->NormalizedMagnitude());
}

void CriticModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_defaultSpeed", _defaultSpeed);
    v.Field("_orderDelay", _orderDelay);
    v.Field("_changeOrderDuration", _changeOrderDuration);
    v.Field("_leaveDelay", _leaveDelay);
    v.Field("_eatingDuration", _eatingDuration);
    v.Field("_icon", _icon);
    v.Field("_navMeshAgent", _navMeshAgent);
    v.Field("_animator", _animator);
    v.Field("_viewTransform", _viewTransform);
}

void CriticModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Destination", Destination);
    v.Property("IsAgentEnabled", IsAgentEnabled);
    v.Property("CanGetProducts", CanGetProducts);
    v.Property("Speed", Speed);
    v.Property("ServiceTime", ServiceTime);
    v.Property("LastServiceTime", LastServiceTime);
    v.Property("CompletedOrdersCount", CompletedOrdersCount);
    v.Property("LeavingStarted", LeavingStarted);
    v.Property("LeavingCompleted", LeavingCompleted);
    v.Property("OrderCompleted", OrderCompleted);
    v.Property("CameraOneShot", CameraOneShot);
}

void CriticModel::Awake() {
    Animator = std::make_unique<CriticAnimator>(*this, _animator.Get());
    if (engine::Transform* view = _viewTransform.Get()) ViewDefaultData.emplace(*view);
    Speed.SetValue(_defaultSpeed);
    // Without a NavMeshAgent, _agent stays null; the listeners below then pass nothing on and
    // Velocity reads zero.
    if (engine::NavMeshAgent* agent = _navMeshAgent.Get()) _agent = std::make_unique<Navigation::NavMeshAgentExtended>(*agent, ReactDistance);
    Speed.AddListener<&CriticModel::OnSpeed>(this);
    Destination.AddListener<&CriticModel::OnDestination>(this);
    IsAgentEnabled.AddListener<&CriticModel::OnAgentEnabled>(this);
}

void CriticModel::OnSpeed(const float& value) {
    if (_agent) _agent->Speed.SetValue(value);
}
void CriticModel::OnDestination(const glm::vec3& value) {
    if (_agent) _agent->Destination.SetValue(value);
}
void CriticModel::OnAgentEnabled(const bool& value) {
    if (_agent) _agent->IsEnabled.SetValue(value);
}

glm::vec3 CriticModel::Velocity() const { return _agent ? _agent->Velocity() : glm::vec3(0.0f); }

// Gives 1 or 0, not a speed: a critic walking at 1.2 yields 1, a standing one 0. The small
// threshold keeps rounding noise from counting as movement.
float CriticModel::NormalizedMagnitude() const { return glm::length(Velocity()) > 0.00001f ? 1.0f : 0.0f; }

bool CriticModel::IsDestinationReached() { return glm::distance(Tf().position(), Destination.Value()) <= ReactDistance; }

// The critic must already stand at its spawn point when this is called, because the current
// position is stored as SpawnPosition.
void CriticModel::Init(CriticCell& table, const CriticLevel& level) {
    ++_visit;
    Level = level;
    SpawnPosition = Tf().position();
    Speed.SetValue(_defaultSpeed);
    CompletedOrdersCount.SetValue(0);
    InitCell(table);
    // A pooled critic keeps its states; each one starts over when it is entered.
    if (StateMachine.stateCount() == 0) {
        StateMachine.AddStates(std::make_unique<States::SitDownState>(*this), std::make_unique<States::OrderPendingState>(*this),
                               std::make_unique<States::ShowResultState>(*this),
                               std::make_unique<States::LeaveRestaurantState>(*this),
                               std::make_unique<States::DestroyCriticState>(*this));
        StateMachine.SetTransitionsEnabled(false);
    }
    // Update does nothing until this is set, so no frame runs the state machine before its states
    // exist.
    _initialized = true;
    StateMachine.SetState<States::SitDownState>();
}

void CriticModel::InitCell(CriticCell& table) {
    // The cell of an earlier table is given up first; once CellContainer points to the new table,
    // the old cell could no longer be found from here.
    DetachCellUnit();
    CellContainer.Reset(&table);
    if (Navigation::UnitCell* cell = table.Cell()) cell->Attach(Tf());
}

void CriticModel::DetachCellUnit() {
    CriticCell* table = CellContainer.Get();
    Navigation::UnitCell* cell = table ? table->Cell() : nullptr;
    // The cell is freed only if this critic is the unit in it, so a unit that has taken the cell
    // since then is not thrown out.
    if (cell && cell->Unit() == &Tf()) cell->Detach();
}

CriticOrderPtr CriticModel::ServedOrder() const {
    const CriticOrderList& orders = AllOrders.Value();
    if (orders.empty()) return nullptr;
    // With 3 orders, counts 0, 1 and 2 pick their own order, and a count of 3 still gives the last
    // one instead of reading past the end.
    const int32_t index = std::clamp(CompletedOrdersCount.Value(), 0, static_cast<int32_t>(orders.size()) - 1);
    return orders[static_cast<size_t>(index)];
}

void CriticModel::Release() {
    CriticModel* templ = Template.Get();
    if (!templ) {
        engine::Engine::Current().Destroy(&gameObject());
        return;
    }
    // The reset comes before the return to the pool, so whoever takes the critic next finds it in
    // the template's state.
    ResetToTemplate(*templ);
    ::Core::Pooling::PoolingExt::RemovePoolable(*templ, this);
}

// Whatever a visit changed goes back to the template's values: the next visit starts as a new
// copy would.
void CriticModel::ResetToTemplate(const CriticModel& templ) {
    // This has to run before CellContainer is cleared, since it reaches the cell through that
    // reference.
    DetachCellUnit();
    CellContainer.Reset();
    // The orders are disposed while the list still holds them; AssignOrders below overwrites it.
    for (const CriticOrderPtr& order : AllOrders.Value()) order->Dispose();
    CurrentOrder.SetValue(templ.CurrentOrder.Value());
    AssignOrders(AllOrders, templ.AllOrders.Value());
    CompletedOrdersCount.SetValue(templ.CompletedOrdersCount.Value());
    CanGetProducts.SetValue(templ.CanGetProducts.Value());
    ServiceTime.SetValue(templ.ServiceTime.Value());
    LastServiceTime.SetValue(templ.LastServiceTime.Value());
    IsAgentEnabled.SetValue(templ.IsAgentEnabled.Value());
    Destination.SetValue(templ.Destination.Value());  // not a walk: the visit is over
    Speed.SetValue(_defaultSpeed);
    Level = templ.Level;
    SpawnPosition = templ.SpawnPosition;
    if (ViewDefaultData)
        if (engine::Transform* view = ViewDefaultData->Transform.Get())
            view->SetLocalPositionAndRotation(ViewDefaultData->LocalPosition, ViewDefaultData->LocalRotation);
    if (Animator) Animator->ResetParameters();
    if (CriticView* bubble = GetComponent<CriticView>()) bubble->ResetBubble();
    // Stops Update from running the state machine until the next Init.
    _initialized = false;
    ++_visit;
}

// The cancellation token ends the wait only when the critic is destroyed. A critic that goes back
// to its pool lives on, so CameraStateAfter also compares visits.
void CriticModel::PlayCameraState(float delay) { CameraStateAfter(delay).Forget(GetCancellationTokenOnDestroy()); }

engine::Task<> CriticModel::CameraStateAfter(float delay) {
    // If the wait starts in visit 4 and the critic is reset meanwhile, _visit is 5 or more when
    // the wait ends, and the cue is dropped.
    const uint32_t visit = _visit;
    co_await engine::Delay(delay, engine::TimeKind::Scaled);
    if (visit == _visit) CameraOneShot.Emit();
}

void CriticModel::Update() {
    if (!_initialized) return;
    Animator->OnUpdate();
    StateMachine.Run();
}

void CriticModel::OnDestroy() {
    // A critic destroyed in mid-visit gives its cell back here, as Release may not have run.
    DetachCellUnit();
    Speed.RemoveListener<&CriticModel::OnSpeed>(this);
    Destination.RemoveListener<&CriticModel::OnDestination>(this);
    IsAgentEnabled.RemoveListener<&CriticModel::OnAgentEnabled>(this);
    if (_agent) _agent->Dispose();
    // Disposing an order twice does no harm: the order and its lines remember that they have
    // stopped listening.
    for (const CriticOrderPtr& order : AllOrders.Value()) order->Dispose();
}

}  // namespace Modules::RestaurantCritic
