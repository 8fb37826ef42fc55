/*
 * Runs a counter's sale and tracks who staffs it. The two trigger handlers turn zone signals into
 * _isOperated and the cashier's wake time. Update publishes the cashier's state in CashierActive,
 * HasOperator reads it together with the level, and RunCheckout advances SellCooldown when
 * HasOperator agrees. The counter is in the shared set while enabled, but its listeners last from
 * Awake to OnDestroy, so they stay attached while it is disabled.
 */
#include "Modules/CustomerSystem/ModelCashbox.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Player/ModelPlayer.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::ModelCashbox, "ModelCashbox");

namespace Modules::CustomerSystem {

using TriggerSystem::SignalTrigger;
using TriggerSystem::TriggerState;

namespace {
// False when the signal has no invoker or no player is registered, so such signals leave the
// counter's state as it was.
bool IsPlayer(const SignalTrigger& signal) {
    TriggerSystem::TriggerInvoker* invoker = signal.Invoker();
    if (!invoker) return false;
    Player::ModelPlayer* player = Player::ModelPlayer::Container().Resolve(true).Get();
    return player && invoker->VM() == static_cast<::Core::MVVM::AViewModel*>(player);
}
}  // namespace

::Core::DependencyManagement::EntitySet<ModelCashbox>& ModelCashbox::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelCashbox>();
}

void ModelCashbox::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("nodeCashier", nodeCashier);
    v.Field("cashierSleepAllowed", cashierSleepAllowed);
    v.Field("nodeCashierUpgrade", nodeCashierUpgrade);
    v.Field("batch", batch);
    v.Field("cashierActiveTime", cashierActiveTime);
    v.Field("customerPoint", customerPoint);
}

void ModelCashbox::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("CashierActive", CashierActive);
    v.Property("CashierAwake", CashierAwake);
    v.Property("SellCooldown", SellCooldown);
    v.Property("IsReserved", IsReserved);
    v.Property("IsWorking", IsWorking);
    v.Property("IsServing", IsServing);
    v.Property("ChannelTriggerServe", ChannelTriggerServe);
    v.Property("ChannelTriggerCashier", ChannelTriggerCashier);
    v.Property("PlayerCheckout", PlayerCheckout);
    v.Property("CashierLevel", CashierLevel());
    v.Property("CashierHired", CashierHired());
    v.Property("CashierUpgraded", CashierUpgraded());
}

::Core::MVVM::ObservableData<int32_t>* ModelCashbox::CashierLevel() const {
    // The result points into the node itself, so a listener added through it sits on the node and
    // has to be removed in OnDestroy.
    Progression::ProgressionNode* node = nodeCashier.Get();
    return node ? &node->Progress : nullptr;
}

::Core::MVVM::ObservableCommand<>* ModelCashbox::CashierHired() const {
    Progression::ProgressionNode* node = nodeCashier.Get();
    return node ? &node->OnProgress : nullptr;
}

void ModelCashbox::Awake() {
    if (auto* level = CashierLevel()) level->AddListener<&ModelCashbox::OnCashierLevel>(this);
    ChannelTriggerServe.AddListener<&ModelCashbox::OnTriggerServe>(this);
    ChannelTriggerCashier.AddListener<&ModelCashbox::OnTriggerCashier>(this);
}

void ModelCashbox::OnEnable() { Set().Add(this); }
void ModelCashbox::OnDisable() { Set().Remove(this); }

void ModelCashbox::OnDestroy() {
    if (auto* level = CashierLevel()) level->RemoveListener<&ModelCashbox::OnCashierLevel>(this);
    ChannelTriggerServe.RemoveListener<&ModelCashbox::OnTriggerServe>(this);
    ChannelTriggerCashier.RemoveListener<&ModelCashbox::OnTriggerCashier>(this);
}

// Sets a new deadline from now instead of adding to the old one: a roll of 22 at second 100 gives
// 122, whatever time was left.
void ModelCashbox::WakeUp() {
    CashierSleepTime = static_cast<float>(engine::Time::realtimeSinceStartup()) + cashierActiveTime.Roll();
}

// A change of level also wakes the cashier, so one just hired starts awake.
void ModelCashbox::OnCashierLevel(const int32_t&) { WakeUp(); }

void ModelCashbox::OnTriggerServe(const SignalTrigger& signal) {
    // Stay is skipped because the assignment below would read it as having left and clear
    // _isOperated while the player is still in the zone.
    if (signal.State() == TriggerState::Stay || !IsPlayer(signal)) return;
    _isOperated = signal.State() == TriggerState::Enter;
}

void ModelCashbox::OnTriggerCashier(const SignalTrigger& signal) {
    if (signal.State() != TriggerState::Enter || !IsPlayer(signal)) return;
    // The deadline is set before the command goes out, so listeners that call CheckCashierAwake
    // find the cashier awake.
    WakeUp();
    CashierAwake.Emit();
}

float ModelCashbox::Cooldown() const {
    // The node is tested before the table is read, so a counter without an upgrade node gets 0,
    // which RunCheckout treats as an instant sale.
    if (!nodeCashierUpgrade.node.Get()) return 0.0f;
    return nodeCashierUpgrade.Value().cooldown;
}

bool ModelCashbox::CheckCashierAwake() const {
    // While the sleep condition is not met the cashier counts as awake, even past the deadline.
    return engine::Time::realtimeSinceStartup() < CashierSleepTime || !cashierSleepAllowed.Ok();
}

bool ModelCashbox::HasOperator() const {
    if (_isOperated) return true;
    ::Core::MVVM::ObservableData<int32_t>* level = CashierLevel();
    // CashierActive holds the value of the last Update, so a wake-up counts here after the next
    // one.
    return level && level->Value() >= 1 && CashierActive.Value();
}

void ModelCashbox::Update() {
    CashierActive.SetValue(CheckCashierAwake());
    // Progress kept over unstaffed frames leaves IsWorking true while the sale is paused.
    IsWorking.SetValue(SellCooldown.Value() > 0.0f);
}

bool ModelCashbox::RunCheckout() {
    if (!HasOperator()) return false;
    const float cooldown = Cooldown();
    // With a cooldown of 2 s and frames of 0.5 s each call adds 0.25. Four calls reach exactly
    // 1.0, which does not pass the test below, so the fifth completes the sale. The 2.0 passes at
    // once and avoids dividing by zero.
    const float progress = cooldown > 0.0f ? SellCooldown.Value() + engine::Time::deltaTime() / cooldown : 2.0f;
    if (progress > 1.0f) {
        // Reset before returning, so the next customer's sale starts from 0.
        SellCooldown.SetValue(0.0f);
        // When both the player and a cashier staff the counter, the sale counts as the player's.
        if (_isOperated) PlayerCheckout.Emit();
        return true;
    }
    SellCooldown.SetValue(progress);
    return false;
}

}  // namespace Modules::CustomerSystem

namespace Modules::CustomerSystem {

void ModelCashbox::Pay(const engine::Transform& source, int32_t amount) {
    if (Looting::ModelLootableBatch* stack = batch.Get()) {
        stack->Append(source, amount);
        return;
    }
    // The flag is not cleared in this class, so one counter warns once however many bills it
    // loses.
    if (_warnedNoBatch) return;
    _warnedNoBatch = true;
    engine::Log::Warning("ModelCashbox " + gameObject().name() + " has no coin stack (batch): its bills are lost.", this);
}

}  // namespace Modules::CustomerSystem
