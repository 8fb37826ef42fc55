/*
 * Runs a helper's life from invitation to removal. SpawnHelper checks the conditions, picks a
 * point, creates the helper and rolls its work time; Update then ticks the helper and counts that
 * time down. When it runs out, Despawn idles the helper, waits, destroys it and may go on to the
 * super-worker offer. CurrentHelper ties the steps together: while it refers to a living helper,
 * no other can be invited.
 */
#include "Modules/HelperPlayer/ServiceHelperPlayer.h"

#include "Core/Analytics/ServiceZelAnalytics.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/HelperPlayer/EventInviteFakePlayer.h"
#include "engine/CancellationToken.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::HelperPlayer::ServiceHelperPlayer, "ServiceHelperPlayer");

namespace Modules::HelperPlayer {

using ::Core::DependencyManagement::ZelLocator;

::Core::DependencyManagement::SingleContainer<ServiceHelperPlayer>& ServiceHelperPlayer::Container =
    ZelLocator::Single<ServiceHelperPlayer>();

void ServiceHelperPlayer::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
    v.Field("_workDuration", _workDuration);
    v.Field("_despawnDuration", _despawnDuration);
    v.Field("_showSuperWorkerPopupDelay", _showSuperWorkerPopupDelay);
    v.Field("_superWorkerPopup", _superWorkerPopup);
    v.Field("_helperPlayerLaunchCounter", _helperPlayerLaunchCounter);
    v.Field("_helpersSettings", _helpersSettings);
    v.Field("_totalHelperPlayerLaunchCounter", _totalHelperPlayerLaunchCounter);
    v.Field("_actionHandler", _actionHandler);
    v.Field("_cameraState", _cameraState);
    v.Field("_points", _points);
}

void ServiceHelperPlayer::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("HelperSpawned", HelperSpawned);
    v.Property("HelperDespawnStarted", HelperDespawnStarted);
    v.Property("HelperDespawnCompleted", HelperDespawnCompleted);
}

void ServiceHelperPlayer::Awake() { Container.Attach(this); }

void ServiceHelperPlayer::OnDestroy() {
    Container.Detach(this);
    AViewModel::OnDestroy();
}

RechargeableActions::RechargeableActionDefinition* ServiceHelperPlayer::ActionDefinition() const {
    RechargeableActions::RechargeableActionHandler* handler = _actionHandler.Get();
    return handler ? handler->ActionDefinition() : nullptr;
}

bool ServiceHelperPlayer::CanSpawnHelper() const {
    const Progression::ProgressionNode* node = _node.Get();
    if (!node || !node->Unlocked.Value()) return false;
    const RechargeableActions::RechargeableActionDefinition* action = ActionDefinition();
    // Without an action definition there is no cooldown to wait for, so only the node and the
    // current helper decide.
    if (action && action->InCooldown.Value()) return false;
    // A helper still waiting out its despawn is alive and therefore blocks a new invitation.
    return !CurrentHelper.Value().IsAlive();
}

InAppPurchases::ProductDefinition* ServiceHelperPlayer::SuperWorkerProductDefinition() const {
    InAppPurchases::PurchasePopupDataContainer* popup = _superWorkerPopup.Get();
    return popup ? popup->Data().Definition.Get() : nullptr;
}

InAppPurchases::UiPurchasesPopup* ServiceHelperPlayer::PurchasesPopup() {
    return InAppPurchases::UiPurchasesPopup::Container.Resolve(true).Get();
}

void ServiceHelperPlayer::SpawnHelper(const HelperPlayerData& data, bool rewarded) {
    if (!CanSpawnHelper()) return;
    // The list is rebuilt for each invitation because points can unlock in between. Empty
    // references and points without a node are left out.
    _unlockedPoints.clear();
    for (const auto& ref : _points)
        if (HelperPlayerPoints* point = ref.Get(); point && point->Node() && point->IsUnlocked())
            _unlockedPoints.push_back(point);
    HelperPlayerModel* prefab = data.Prefab.Get();
    if (_unlockedPoints.empty() || !prefab) {
        // Both causes share one flag, so after either warning the other is not logged.
        if (!_warnedNoPoint) {
            _warnedNoPoint = true;
            engine::Log::Warning(_unlockedPoints.empty() ? "No unlocked helper point: no helper is invited"
                                                         : "The helper offer has no template: no helper is invited",
                                 this);
        }
        return;
    }
    HelperPlayerPoints& point =
        *_unlockedPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_unlockedPoints.size())))];
    // This starts the work period, as Update does nothing while the timer is 0 or less.
    _workTimer = _workDuration.Roll();

    engine::Transform& at = point.transform();
    HelperPlayerModel& helper = engine::Instantiate(*prefab, at.position(), at.rotation());
    helper.Init(at, point._chillPoint.Get(), point._recyclePoint.Get());
    // Setting Data is what passes the offer on: the model's listener writes the nickname and the
    // stack capacity.
    helper.Data.SetValue(data);
    CurrentHelper.SetValue(engine::Ref<HelperPlayerModel>(helper));

    // Performed is emitted only once the helper exists, so an invitation refused above does not
    // use up the action.
    if (RechargeableActions::RechargeableActionDefinition* action = ActionDefinition()) action->Performed.Emit();
    HelperSpawned.Emit();

    if (Progression::ProgressionNode* counter = _totalHelperPlayerLaunchCounter.Get()) {
        // The counter is raised before it is read, so the report carries the new level. Without a
        // counter node nothing is reported.
        counter->Upgrade(false);
        if (auto analytics = ZelLocator::Resolve<::Core::Analytics::ServiceZelAnalytics>(true); analytics.Get())
            analytics->Send(EventInviteFakePlayer(counter->Progress.Value(), rewarded));
    }
}

void ServiceHelperPlayer::Update() {
    const Progression::ProgressionNode* node = _node.Get();
    // While the node is locked the timer stands still and the helper is not ticked; both resume
    // when it unlocks.
    if (!node || !node->Unlocked.Value() || _workTimer <= 0) return;
    _workTimer -= engine::Time::deltaTime();
    if (HelperPlayerModel* helper = CurrentHelper.Value().Get()) helper->TickUpdate();
    // The timer crosses zero in a single frame, and the check above returns early from then on, so
    // each work period starts one despawn. With 0.01 s left and a 0.016 s frame, the helper still
    // gets that last tick.
    if (_workTimer <= 0) Despawn().Forget(engine::CancellationToken::OnDestroyOf(*this));
}

engine::Task<> ServiceHelperPlayer::Despawn() {
    // A local reference keeps the whole sequence on this helper, whatever CurrentHelper holds
    // after the waits.
    engine::Ref<HelperPlayerModel> helper = CurrentHelper.Value();
    if (!helper) co_return;
    // The viewpoint is moved before the despawn events go out, so their listeners find it at the
    // helper's position.
    if (ViewpointSystem::Viewpoint* view = _cameraState.Get()) view->transform().SetPosition(helper->Tf().position());
    helper->Speed.SetValue(0.0f);
    helper->SetIdleState();
    HelperDespawnStarted.Emit();
    helper->DespawnStarted.Emit();

    co_await engine::Delay(_despawnDuration);
    // The helper may have been destroyed during the wait, so it is checked again before use. In
    // that case neither the completion events nor the offer follow.
    if (!helper) co_return;
    // The stack is emptied while the helper still exists, ahead of the completion events and the
    // destruction.
    if (Stacking::Core::VMStack* stack = helper->Stack()) stack->Clear();
    HelperDespawnCompleted.Emit();
    helper->DespawnCompleted.Emit();
    // CurrentHelper is not reset. CanSpawnHelper relies on the reference no longer being alive
    // after this.
    engine::Engine::Current().Destroy(&helper->gameObject());

    InAppPurchases::ProductDefinition* product = SuperWorkerProductDefinition();
    // No offer is made when the product is missing or already active, and the launch counter then
    // stays as it is.
    if (!product || product->Active.Value()) co_return;
    co_await engine::Delay(_showSuperWorkerPopupDelay);
    // The popup is looked up after the delay and before the counter is raised, so an offer that
    // has no popup is not counted.
    if (!PurchasesPopup()) co_return;
    if (Progression::ProgressionNode* counter = _helperPlayerLaunchCounter.Get()) counter->Upgrade(false);
    ShowSuperWorkerPopup();
}

void ServiceHelperPlayer::ShowSuperWorkerPopup() {
    InAppPurchases::ProductDefinition* product = SuperWorkerProductDefinition();
    InAppPurchases::UiPurchasesPopup* popup = PurchasesPopup();
    Progression::ProgressionNode* counter = _helperPlayerLaunchCounter.Get();
    // The product is tested again because it can become active during the delay in Despawn. A
    // product found here also means that _superWorkerPopup is set, since it is read through it, so
    // the access below needs no check of its own.
    if (!product || product->Active.Value() || !popup || !counter) return;
    // The last argument is true only while the counter stands at 1; at 2 or more it is false.
    // Despawn raises the counter before calling this, so the raised level is what counts.
    popup->TryShow(_superWorkerPopup->Data(), *counter, counter->Progress.Value() == 1);
}

}  // namespace Modules::HelperPlayer
