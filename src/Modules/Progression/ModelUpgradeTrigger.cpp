/*
 * Lets the player buy node levels by standing in a zone. Trigger signals drive it: Enter shows the
 * offer and resets the pace, Stay moves loot from the wallet into the zone's own account in
 * growing chunks, and Exit hides the offer. Once the account covers the step's price, PayTick
 * starts CompletePurchase, which pays after a pause and upgrades the node. IsPaying blocks further
 * payments meanwhile, and the node's progress listener refreshes the offer for the new level.
 */
#include "Modules/Progression/ModelUpgradeTrigger.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/Helper.h"
#include "Modules/Player/PlayerInvoker.h"
#include "Modules/TriggerSystem/TriggerInvoker.h"
#include "engine/ContentError.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::ModelUpgradeTrigger, "ModelUpgradeTrigger");

namespace Modules::Progression {

using Looting::LootableDefinition;
using Looting::LootEntry;
using TriggerSystem::SignalTrigger;
using TriggerSystem::TriggerState;

void ModelUpgradeTrigger::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("node", node);
    v.Field("payAcceleration", payAcceleration);
    v.Field("payCurve", payCurve);
    v.Field("tickCooldown", tickCooldown);
    v.Field("upgrades", upgrades);
}

void ModelUpgradeTrigger::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("UpgradeVisible", UpgradeVisible);
    v.Property("CanUpgrade", CanUpgrade);
    v.Property("UpgradeLabel", UpgradeLabel);
    v.Property("UpgradeProgress", UpgradeProgress);
    v.Property("IsPaying", IsPaying);
    v.Property("ChannelTrigger", ChannelTrigger);
    v.Property("CommandTick", CommandTick);
    v.Property("CommandPay", CommandPay);
    v.Property("CommandBuy", CommandBuy);
    v.Property("NodeProgress", node ? &node->Progress : nullptr);
}

// A zone without a node is a content error and is reported here; the null checks in Start,
// OnTrigger and OnDestroy cover the object after that.
void ModelUpgradeTrigger::Awake() {
    if (!node) throw engine::ContentError("ModelUpgradeTrigger on " + gameObject().name(), "/fields/node", "the zone buys no node");
}

void ModelUpgradeTrigger::Start() {
    if (!node) return;
    // Reserved once so that composing a price in a Stay frame never grows the buffer.
    size_t lines = 0;
    for (const NodeLevelInfo& step : upgrades) lines = std::max(lines, step.price.size());
    _price.reserve(lines);
    NodeProgress().AddListener<&ModelUpgradeTrigger::OnProgress>(this);
    _subscribed = true;
    ChannelTrigger.AddListener<&ModelUpgradeTrigger::OnTrigger>(this);
}

void ModelUpgradeTrigger::OnDestroy() {
    ChannelTrigger.RemoveListener<&ModelUpgradeTrigger::OnTrigger>(this);
    if (_subscribed && node) NodeProgress().RemoveListener<&ModelUpgradeTrigger::OnProgress>(this);
    // _subscribed records that Start reached the node's listener, so OnDestroy removes only what
    // was added.
    _subscribed = false;
}

Looting::ServiceInventory& ModelUpgradeTrigger::Inventory() const {
    return *Core::DependencyManagement::ZelLocator::Resolve<Looting::ServiceInventory>().Get();
}

// The node must be set. The level is the index of the step: with two steps, levels 0 and 1 have
// one and level 2 has none.
const NodeLevelInfo* ModelUpgradeTrigger::NextUpgrade() const {
    const int32_t level = node->Progress.Value();
    if (level < 0 || static_cast<size_t>(level) >= upgrades.size()) return nullptr;
    return &upgrades[static_cast<size_t>(level)];
}

// Built on first use, as its name needs the node's guid. It holds what has been paid so far, apart
// from the wallet.
Looting::LootAccount& ModelUpgradeTrigger::Account() {
    if (!_account) _account = std::make_unique<Looting::LootAccount>(AccountPrefix + node->guid);
    return *_account;
}

// Looks at the zone's account and the wallet together; with no step left it answers true.
bool ModelUpgradeTrigger::UpgradeReady() {
    const NodeLevelInfo* step = NextUpgrade();
    if (!step) return true;
    return step->UpgradeReady(Account(), Inventory().Account());
}

void ModelUpgradeTrigger::RefreshLabels(const NodeLevelInfo& step) {
    step.BuildEstimateLabel(Account(), _label);
    if (_label != UpgradeLabel.Value()) {
        // Copied into the kept text's storage: no allocation once it has held a label this long.
        UpgradeLabel.MutableValue().assign(_label);
        // Text written through MutableValue bypasses SetValue, so Touch is what notifies the
        // listeners.
        UpgradeLabel.Touch();
    }
    UpgradeProgress.SetValue(step.CalculateProgress(Account()));
}

void ModelUpgradeTrigger::OnProgress(const int32_t& level) {
    CanUpgrade.SetValue(level >= 0 && static_cast<size_t>(level) < upgrades.size());
    if (const NodeLevelInfo* step = NextUpgrade()) RefreshLabels(*step);
}

// Signals from anyone but the player are ignored. Exit just hides the offer: what was paid stays
// in the account, and a purchase already in its pause still completes.
void ModelUpgradeTrigger::OnTrigger(const SignalTrigger& signal) {
    if (!node || !Player::IsPlayerInvoker(signal)) return;
    switch (signal.State()) {
        case TriggerState::Enter: Enter(); return;
        case TriggerState::Stay: Stay(*signal.Invoker()); return;
        case TriggerState::Exit: UpgradeVisible.SetValue(false); return;
    }
}

void ModelUpgradeTrigger::Enter() {
    const NodeLevelInfo* step = NextUpgrade();
    if (!CanUpgrade.Value() || !step) return;
    UpgradeVisible.SetValue(true);
    // Worked out on entering and kept while the player stays: a multiplier of 4 with payCurve 0.5
    // gives 2. PayStep starts at 1, so the first payments are small.
    AccelerationMultiplier = std::pow(step->CalculateAccelerationMultiplier(Account()), payCurve);
    PayStep = 1;
    HapticTimer = 0;
}

void ModelUpgradeTrigger::Stay(TriggerSystem::TriggerInvoker& invoker) {
    const glm::vec3 position = invoker.transform().position();
    // Compares with the position of the previous Stay, which is stored even when the player moved.
    // Walking through the zone therefore pays nothing, and the pace grows only while standing.
    const bool standing = Core::Utils::Helper::WithinRadius(position, ActivatorPos, StandingDistance);
    ActivatorPos = position;
    if (!standing) return;
    if (!CanUpgrade.Value() || !NextUpgrade() || !UpgradeVisible.Value()) return;
    PayStep += payAcceleration * AccelerationMultiplier * engine::Time::deltaTime();
    PayTick(invoker);
}

void ModelUpgradeTrigger::PayTick(TriggerSystem::TriggerInvoker& invoker) {
    if (IsPaying.Value()) return;
    // Stay has just checked that a step exists.
    const NodeLevelInfo& step = *NextUpgrade();
    Looting::ServiceInventory& wallet = Inventory();
    Looting::LootAccount& account = Account();
    // Whole units only: a PayStep of 2.7 pays up to 2. The cap at 1e18 keeps the cast within
    // int64_t.
    const int64_t stepLimit = static_cast<int64_t>(std::floor(std::min<double>(PayStep, 1e18)));

    step.ForEachCurrency([&](const LootableDefinition& currency, int64_t total) {
        const int64_t left = total - account.GetBalance(currency).Value();
        const int64_t owned = wallet.GetAmount(currency);
        // The smallest limit wins: with a step of 12, 30 left and 8 owned, 8 are paid. The int32_t
        // limit is there because LootEntry takes a 32-bit amount.
        const int64_t chunk = std::min({stepLimit, left, owned, static_cast<int64_t>(std::numeric_limits<int32_t>::max())});
        // True means this currency took nothing, because it is fully paid or the wallet has none;
        // false is returned after a payment.
        if (chunk < 1) return true;
        auto* definition = const_cast<LootableDefinition*>(&currency);
        const LootEntry payment(definition, static_cast<int32_t>(chunk));
        // The wallet is charged before the account receives, so a refused payment adds nothing to
        // the account.
        if (!wallet.TryPay(std::span<const LootEntry>(&payment, 1))) return true;
        account.Receive(*definition, payment.amount);
        payment.Animate(invoker.transform(), transform(), false);
        HapticTimer -= engine::Time::deltaTime();
        // The timer runs down only in frames that pay. Enter sets it to 0, so the first payment
        // ticks at once; with tickCooldown 0.1 and a multiplier of 2, ticks then come about every
        // 0.05 seconds.
        if (HapticTimer < 0) {
            HapticTimer = tickCooldown / AccelerationMultiplier;
            CommandTick.Emit();
        }
        RefreshLabels(step);
        return false;
    });

    // Checked even when nothing was paid in this frame, so an account that is already full still
    // leads to the purchase.
    step.ComposePrice(_price);
    if (!account.CanPay(_price)) return;
    PayStep = 1;
    CommandPay.Emit();
    // Set before the task starts, so that Stay frames during the pause cannot start a second
    // purchase.
    IsPaying.SetValue(true);
    CompletePurchase().Forget(GetCancellationTokenOnDestroy());
}

engine::Task<> ModelUpgradeTrigger::CompletePurchase() {
    co_await engine::Delay(PayPause, engine::TimeKind::Scaled);
    // The node may have risen elsewhere during the pause: buy what is next now, if covered.
    bool bought = false;
    if (const NodeLevelInfo* step = CanUpgrade.Value() ? NextUpgrade() : nullptr) {
        step->ComposePrice(_price);
        // If the account does not cover the step that is now next, nothing is taken and the player
        // can go on paying towards it.
        bought = Account().TryPay(_price);
        RefreshLabels(*step);
    }
    IsPaying.SetValue(false);
    if (!bought) co_return;
    CommandBuy.Emit();
    // The upgrade comes last, after IsPaying is cleared, so listeners to the new level find the
    // zone ready to take payments again.
    node->Upgrade(false);
}

}  // namespace Modules::Progression
