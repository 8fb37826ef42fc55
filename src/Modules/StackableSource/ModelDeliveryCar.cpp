/*
 * Builds one looping tween sequence the first time the node's level is positive and lets its steps
 * run the truck: they move it, switch the two flags and mute or unmute the source. Drive serves
 * both trips and derives the countdown and the truck's position from the same progress. Awake
 * checks the fields before it listens, and OnDestroy drops the listener and clears the sequence.
 */
#include "Modules/StackableSource/ModelDeliveryCar.h"

#include <algorithm>
#include <cmath>

#include "Core/EZTween/EZ.h"
#include "engine/ContentError.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableSource::ModelDeliveryCar, "ModelDeliveryCar");

namespace Modules::StackableSource {

using ::Core::EZTween::EZData;

void ModelDeliveryCar::Fields(engine::FieldVisitor& v) {
    VMNodeProvider::Fields(v);
    v.Field("initialDelaySpread", initialDelaySpread);
    v.Field("source", source);
    v.Field("workTime", workTime);
    v.Field("outPos", outPos);
    v.Field("moveDuration", moveDuration);
    v.Field("car", car);
}

void ModelDeliveryCar::Properties(::Core::MVVM::PropertyVisitor& v) {
    VMNodeProvider::Properties(v);
    v.Property("TruckOpen", TruckOpen);
    v.Property("GateOpen", GateOpen);
    v.Property("DeliveryTimerLabel", DeliveryTimerLabel);
    v.Property("DeliveryTimerFill", DeliveryTimerFill);
}

void ModelDeliveryCar::Awake() {
    const std::string where = "ModelDeliveryCar on " + gameObject().name();
    // Drive divides by this value, so zero must be stopped here.
    if (moveDuration < 1)
        throw engine::ContentError(where, "/fields/moveDuration",
                                   "must be at least 1 second, got " + std::to_string(moveDuration));
    if (!source) throw engine::ContentError(where, "/fields/source", "the truck feeds no source");
    // Without a node there is no level to follow, so no cycle is started from here and the source
    // is left as it is.
    if (node) NodeProgress().AddListener<&ModelDeliveryCar::OnLevel>(this);
}

void ModelDeliveryCar::OnDestroy() {
    if (node) NodeProgress().RemoveListener<&ModelDeliveryCar::OnLevel>(this);
    if (_sequence) _sequence->Clear();
}

void ModelDeliveryCar::SetMuted(bool muted) {
    if (ComponentStackableSource* s = source.Get()) s->Muted = muted;
}

void ModelDeliveryCar::OnLevel(const int32_t& level) {
    // An existing sequence is kept, so further level changes neither restart the cycle nor stop
    // it.
    if (level <= 0 || _sequence) return;
    SetMuted(true);
    if (engine::Transform* c = car.Get()) c->SetLocalPosition(outPos);
    // Each step looks the truck up through this reference and does nothing once it is gone.
    const engine::Ref<ModelDeliveryCar> self(this);
    const auto step = [self](auto action) {
        return [self, action](const EZData& d) {
            if (ModelDeliveryCar* c = self.Get()) action(*c, d);
        };
    };
    _sequence = ::Core::EZTween::EZ::Spawn();
    _sequence->Delay(engine::Random::value() * initialDelaySpread)
        .Loop()
        .Tween(static_cast<float>(moveDuration), step([](ModelDeliveryCar& c, const EZData& d) { c.Drive(d.Linear, true); }))
        .Call(step([](ModelDeliveryCar& c, const EZData&) { c.GateOpen.SetValue(true); }))
        .Delay(1)
        .Call(step([](ModelDeliveryCar& c, const EZData&) {
            c.TruckOpen.SetValue(true);
            c.SetMuted(false);
        }))
        .Delay(workTime)
        .Call(step([](ModelDeliveryCar& c, const EZData&) {
            // Muted before the flag changes, so listeners of `TruckOpen` find the source already
            // stopped.
            c.SetMuted(true);
            c.TruckOpen.SetValue(false);
        }))
        .Delay(1)
        .Call(step([](ModelDeliveryCar& c, const EZData&) { c.GateOpen.SetValue(false); }))
        .Tween(static_cast<float>(moveDuration), step([](ModelDeliveryCar& c, const EZData& d) { c.Drive(d.Linear, false); }));
}

void ModelDeliveryCar::Drive(float linear, bool arriving) {
    const float p = std::clamp(linear, 0.0f, 1.0f);
    const auto duration = static_cast<float>(moveDuration);
    // Seconds to the next docking, across both trips. With `moveDuration` 5, driving away runs
    // from 10 to 5 and driving in from 5 to 0, so the fill falls from 1 to 0.5 and then to 0.
    const float r = duration * ((arriving ? 1.0f : 2.0f) - p);
    DeliveryTimerFill.SetValue(r * 0.5f / duration);
    const auto seconds = static_cast<int64_t>(std::floor(r));
    // The text is rebuilt only when the whole second changes, as Drive runs on every movement
    // step; it is edited in place, so Touch has to follow.
    if (seconds != _shownSeconds || DeliveryTimerLabel.Value().empty()) {
        _shownSeconds = seconds;
        engine::FormatTo(DeliveryTimerLabel.MutableValue(), "{0}", seconds);
        DeliveryTimerLabel.Touch();
    }
    // Docked is the local origin: with `outPos` x at 20 and p at 0.25, driving in gives 15 and
    // driving away 5.
    if (engine::Transform* c = car.Get()) c->SetLocalPosition(arriving ? outPos * (1.0f - p) : outPos * p);
}

}  // namespace Modules::StackableSource
