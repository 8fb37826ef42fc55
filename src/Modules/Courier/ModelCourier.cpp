/*
 * Holds what one courier visit needs and offers its states the moves they share. Init fills in the
 * order, paths and counter and then starts the state machine, which Update ticks once a frame.
 * Unload closes the visit at the counter before the courier goes back to its template's pool, from
 * where a later Init can start it afresh.
 */
#include "Modules/Courier/ModelCourier.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Pooling/PoolingExt.h"
#include "Modules/Courier/ModelCashboxCourier.h"
#include "Modules/Courier/States/SCourierCheckout.h"
#include "Modules/Courier/States/SCourierEnter.h"
#include "Modules/Courier/States/SCourierLeave.h"
#include "Modules/Courier/States/SCourierWait.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Physics/Physics.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Courier::ModelCourier, "ModelCourier");

namespace Modules::Courier {

::Core::DependencyManagement::EntitySet<ModelCourier>& ModelCourier::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelCourier>();
}

// The states are built here because make_shared needs their full types, which the header only
// declares.
ModelCourier::ModelCourier()
    : enterState(std::make_shared<States::SCourierEnter>()),
      waitState(std::make_shared<States::SCourierWait>()),
      checkoutState(std::make_shared<States::SCourierCheckout>()),
      leaveState(std::make_shared<States::SCourierLeave>()) {}

ModelCourier::~ModelCourier() = default;

void ModelCourier::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("queueScanner", queueScanner);
    v.Field("queueStep", queueStep);
    v.Field("moveSpeed", moveSpeed);
}

void ModelCourier::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("OrderVisible", OrderVisible);
    v.Property("OrderIcon", OrderIcon);
    v.Property("OrderLabel", OrderLabel);
    v.Property("ItemLooted", ItemLooted);
}

void ModelCourier::OnEnable() { Set().Add(this); }
void ModelCourier::OnDisable() { Set().Remove(this); }

void ModelCourier::Init(ModelCourier& templateCourier, int32_t amount, engine::SplineContainer* splineEnter,
                        engine::SplineContainer* splineLeave, ModelCashboxCourier& cashbox) {
    Template = &templateCourier;
    Amount = amount;
    OrderVisible.SetValue(true);
    // May be empty when no allowed type is unlocked; the icon is then cleared, and the counter
    // accepts items of any type for this order.
    OrderDefinition = cashbox.DrawOrder();
    Stacking::Core::StackableDefinition* type = OrderDefinition.Get();
    OrderIcon.SetValue(type ? type->icon : engine::Ref<engine::Sprite>());
    OrderLabel.SetValue(engine::Format("{0}", amount));
    SplineEnter = splineEnter;
    SplineLeave = splineLeave;
    Cashbox = &cashbox;
    // Comes last, so the enter state finds the order, paths and counter of this visit and not
    // those of the one before.
    Fsm.Init(*this, enterState);
}

// The counter is settled first, while the courier still stands where it was served: a running
// hand-over is paid and the pending place is freed. Dequeue does nothing if another courier is
// pending.
void ModelCourier::Unload() {
    if (ModelCashboxCourier* cashbox = Cashbox.Get()) {
        cashbox->FinishHandOver(*this);
        cashbox->Dequeue(*this);
    }
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info("Customer left: courier (" + std::to_string(std::max(Set().Count() - 1, 0)) + ")");
    // Without a template there is no pool to return to, so the object is only switched off.
    if (ModelCourier* t = Template.Get()) ::Core::Pooling::PoolingExt::RemovePoolable(*t, this);
    else gameObject().SetActive(false);
}

// Without a scanner, or with a zero forward vector that could not be normalised, the way counts as
// free.
bool ModelCourier::NoWay() const {
    const engine::Transform* scanner = queueScanner.Get();
    if (!scanner) return false;
    const glm::vec3 forward = scanner->forward();
    if (glm::dot(forward, forward) <= 0.0f) return false;
    return engine::Physics::Raycast(scanner->position(), glm::normalize(forward), queueStep);
}

// Position and facing are sampled separately, so the courier can look towards another point of the
// path than the one it stands on. Where the tangent is zero there is no direction to face, and the
// old rotation stays.
void ModelCourier::PlaceOn(const engine::SplineContainer& spline, float t, float facing) {
    const glm::vec3 tangent = spline.EvaluateTangent(facing);
    if (glm::dot(tangent, tangent) > 0.0f)
        transform().SetPositionAndRotation(spline.EvaluatePosition(t), engine::Mathf::LookRotation(tangent));
    else transform().SetPosition(spline.EvaluatePosition(t));
}

void ModelCourier::Update() {
    // An enabled courier may be updated before its first Init, when there is no state to tick.
    if (!Fsm.IsInitialized()) return;
    Fsm.State()->Tick();
}

}  // namespace Modules::Courier
