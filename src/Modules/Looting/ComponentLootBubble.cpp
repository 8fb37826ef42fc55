/*
 * Turns pick-up signals into a running number on the looter. OnLoot only queues; Update moves due
 * entries into Amount, lets VisualAmount chase it, writes the label and visibility, and runs
 * TimerValue down until both numbers reset. Awake keeps the looter it subscribed to, so that
 * OnDestroy unsubscribes from the same one.
 */
#include "Modules/Looting/ComponentLootBubble.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Modules/Looting/LootableDefinition.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Looting::ComponentLootBubble, "ComponentLootBubble");

namespace Modules::Looting {

void ComponentLootBubble::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("timeout", timeout);
}

void ComponentLootBubble::Awake() {
    _pending.reserve(64);
    _label.reserve(64);
    _looter.Reset(VM());
    if (ILooter* looter = _looter.Get()) looter->ChannelLoot().AddListener<&ComponentLootBubble::OnLoot>(this);
}

void ComponentLootBubble::OnDestroy() {
    if (ILooter* looter = _looter.Get()) looter->ChannelLoot().RemoveListener<&ComponentLootBubble::OnLoot>(this);
}

void ComponentLootBubble::OnLoot(const SignalLoot& signal) {
    // The delay is the same for every entry, so the queue stays in due order and Update can stop
    // at the first entry not yet due.
    _pending.push_back({engine::Time::time() + Delay, signal.Amount(), engine::Ref<const LootableDefinition>(signal.Definition())});
}

void ComponentLootBubble::Update() {
    ILooter* looter = _looter.Get();
    if (!looter) return;
    const float dt = engine::Time::deltaTime();
    if (!_pending.empty()) {
        const double now = engine::Time::time() + 1e-9;
        size_t done = 0;
        for (; done < _pending.size() && _pending[done].due <= now; ++done) {
            Amount += static_cast<float>(_pending[done].amount);
            if (const LootableDefinition* currency = _pending[done].currency.Get()) IconLabel = currency->RichTextIcon();
        }
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(done));
    }
    if (VisualAmount < Amount) {
        TimerValue = timeout.Value();
        looter->LootBubbleVisible().SetValue(true);
        const float t = std::clamp(dt, 0.0f, 1.0f);
        // Closes a share of the gap plus a flat 1, which keeps the count from crawling near the
        // end. From 0 towards 10 with dt 0.02: 0.2, gap 9.8, so 1.2. A gap of 1 or less snaps to
        // the exact amount.
        VisualAmount += (Amount - VisualAmount) * t;
        if (Amount - VisualAmount <= 1.0f) VisualAmount = Amount;
        else VisualAmount += 1.0f;
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(std::nearbyint(VisualAmount)));
        _label.assign(digits, result.ptr);
        _label += IconLabel;
        // Frames that round to the same text leave the observable alone.
        if (_label != looter->LootBubbleLabel().Value()) {
            looter->LootBubbleLabel().MutableValue().assign(_label);
            looter->LootBubbleLabel().Touch();
        }
    }
    TimerValue -= dt;
    if (TimerValue <= 0) {
        // Both numbers restart together, so the next pick-up counts from zero.
        Amount = 0;
        VisualAmount = 0;
        looter->LootBubbleVisible().SetValue(false);
    }
}

}  // namespace Modules::Looting
