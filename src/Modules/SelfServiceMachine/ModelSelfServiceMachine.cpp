/*
 * Runs a machine's cycle in stages advanced by the frame methods: taking matching items from a
 * stack, timing the service, changing the items and giving them back. LoadStack, StartService and
 * UnloadStack begin the stages, and the caller has to order them, since none waits for the stage
 * before. Items pass from the stack into _flights, on landing into _loadedStack, and from there to
 * the stack given for unloading. The machine also listens to three of its own observables to count
 * reservations, react to stops and change the items.
 */
#include "Modules/SelfServiceMachine/ModelSelfServiceMachine.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/EZTween/EZCurve.h"
#include "Core/Utils/Helper.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::SelfServiceMachine::ModelSelfServiceMachine, "ModelSelfServiceMachine");

namespace Modules::SelfServiceMachine {

using Stacking::Core::VMStack;
using Stacking::Core::VMStackable;

::Core::DependencyManagement::EntitySet<ModelSelfServiceMachine>& ModelSelfServiceMachine::Machines() {
    return ::Core::DependencyManagement::ZelLocator::Set<ModelSelfServiceMachine>();
}

bool ModelSelfServiceMachine::HasTargetStackable(const Stacking::Core::StackableDefinition* definition) const {
    // A null definition must not match an empty entry in the target list, which also yields null.
    if (!definition) return false;
    for (const auto& target : _targetStackables)
        if (target.Get() == definition) return true;
    return false;
}

bool ModelSelfServiceMachine::IsTarget(VMStackable& item) const { return HasTargetStackable(item.Definition.Get()); }

void ModelSelfServiceMachine::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_type", _type);
    v.Field("_duration", _duration);
    v.Field("_upgradeDuration", _upgradeDuration);
    v.Field("_stopCount", _stopCount);
    v.Field("_serviceFee", _serviceFee);
    v.Field("_hideStackables", _hideStackables);
    v.Field("_foldItems", _foldItems);
    v.Field("_customerPoint", _customerPoint);
    v.Field("_itemsPoint", _itemsPoint);
    v.Field("_lootableBatch", _lootableBatch);
    v.Field("_targetStackables", _targetStackables);
    v.Field("_nextMachine", _nextMachine);
    v.Field("_convertedItem", _convertedItem);
}

void ModelSelfServiceMachine::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("IsReserved", IsReserved);
    v.Property("IsUsed", IsUsed);
    v.Property("IsStackLoaded", IsStackLoaded);
    v.Property("InProgress", InProgress);
    v.Property("Progress", Progress);
    v.Property("MustBeStopped", MustBeStopped);
    v.Property("IsStopped", IsStopped);
    v.Property("ItemsCount", ItemsCount);
    v.Property("PassedCustomersCount", PassedCustomersCount);
    v.Property("IsCompleted", IsCompleted);
    v.Property("AreStackablesUpgraded", AreStackablesUpgraded);
}

void ModelSelfServiceMachine::Awake() {
    // Both lists get the same capacity because a conversion swaps their buffers.
    _loadedStack.reserve(kMaxFlights);
    _converted.reserve(kMaxFlights);
    IsReserved.AddListener<&ModelSelfServiceMachine::OnReserved>(this);
    IsStopped.AddListener<&ModelSelfServiceMachine::OnStopped>(this);
    AreStackablesUpgraded.AddListener<&ModelSelfServiceMachine::OnUpgraded>(this);
}

void ModelSelfServiceMachine::OnEnable() { Machines().Add(this); }
void ModelSelfServiceMachine::OnDisable() { Machines().Remove(this); }

void ModelSelfServiceMachine::OnDestroy() {
    IsReserved.RemoveListener<&ModelSelfServiceMachine::OnReserved>(this);
    IsStopped.RemoveListener<&ModelSelfServiceMachine::OnStopped>(this);
    AreStackablesUpgraded.RemoveListener<&ModelSelfServiceMachine::OnUpgraded>(this);
}

void ModelSelfServiceMachine::OnReserved(const bool& reserved) {
    if (reserved) PassedCustomersCount.SetValue(PassedCustomersCount.Value() + 1);
}

void ModelSelfServiceMachine::OnStopped(const bool& stopped) {
    if (stopped) {
        engine::Log::Info(gameObject().name() + " stopped", this);
    } else {
        if (MustBeStopped.Value()) engine::Log::Info(gameObject().name() + " resumed", this);
        // Resuming also removes the mark; otherwise the end of the next unload would stop the
        // machine again.
        MustBeStopped.SetValue(false);
    }
}

void ModelSelfServiceMachine::OnUpgraded(const bool& upgraded) {
    // LoadStack and StartService reset the flag to false for a new cycle; only the change to true
    // alters items.
    if (!upgraded) return;
    if (IsConverter()) {
        _converted.clear();
        engine::Transform* point = _itemsPoint.Get();
        // The replacements are built while the old items still exist, because their skin, fold,
        // visibility and upgrade values are copied across. Only afterwards are the old items
        // removed. A spawn that yields null leaves no entry, so the new list can be shorter than
        // the old one.
        for (const auto& loaded : _loadedStack) {
            VMStackable* old = loaded.Get();
            if (!old) continue;
            VMStackable* made = _convertedItem->Spawn();
            if (!made) continue;
            if (point) made->Tf().SetPositionAndRotation(point->position(), point->rotation());
            made->gameObject().SetActive(!_hideStackables);
            made->Skin.SetValue(old->Skin.Value());
            made->IsFold.SetValue(old->IsFold.Value());
            made->Visible.SetValue(old->Visible.Value());
            made->Upgrade1.SetValue(old->Upgrade1.Value());
            made->Upgrade2.SetValue(old->Upgrade2.Value());
            made->Upgrade3.SetValue(old->Upgrade3.Value());
            made->Upgrade4.SetValue(old->Upgrade4.Value());
            _converted.emplace_back(made);
        }
        for (const auto& loaded : _loadedStack)
            if (VMStackable* old = loaded.Get()) old->Remove();
        _loadedStack.swap(_converted);
        _converted.clear();
        return;
    }
    for (const auto& loaded : _loadedStack) {
        VMStackable* item = loaded.Get();
        if (!item) continue;
        // A converting machine without a converted item also gets here, and its items stay as they
        // are.
        if (_type == SelfMachineType::Washing) {
            item->Upgrade1.SetValue(1.0f);
            item->Upgrade2.SetValue(1.0f);
            item->Upgrade3.SetValue(1.0f);
        } else if (_type == SelfMachineType::Ironing) {
            item->Upgrade4.SetValue(1.0f);
        }
    }
}

void ModelSelfServiceMachine::LoadStack(VMStack& stack, float durationPerItem, float delayPerItem) {
    _loading = Loading{};
    _loading.active = true;
    _loading.stack = &stack;
    _loading.duration = durationPerItem;
    _loading.delay = delayPerItem;
    // The flags are reset before the first step, because that step can already set IsStackLoaded
    // when the stack holds nothing to load.
    IsCompleted.SetValue(false);
    IsStackLoaded.SetValue(false);
    AreStackablesUpgraded.SetValue(false);
    StepLoading(0.0f);
}

void ModelSelfServiceMachine::StartService() {
    IsCompleted.SetValue(false);
    InProgress.SetValue(true);
    AreStackablesUpgraded.SetValue(false);
}

void ModelSelfServiceMachine::UnloadStack(VMStack& stack, float delayBetween) {
    _unloading = Unloading{};
    _unloading.active = true;
    _unloading.stack = &stack;
    _unloading.delay = delayBetween;
    // Taken afresh from the list, since a conversion may have changed its length without touching
    // the count.
    ItemsCount.SetValue(static_cast<int32_t>(_loadedStack.size()));
    StepUnloading(0.0f);
}

void ModelSelfServiceMachine::StepLoading(float dt) {
    if (!_loading.active) return;
    VMStack* stack = _loading.stack.Get();
    if (!stack) {
        _loading.active = false;
        return;
    }
    if (!_loading.counted) {
        // An item still flying in would be missed by the count.
        if (stack->PendingWeight() > 0.0f) return;
        _loading.counted = true;
        // Counted once per load: this number ends the launches here and tells Land when the last
        // item has arrived.
        _loading.count = stack->CountAny(_targetStackables);
        if (_loading.count == 0) {
            _loading.active = false;
            IsStackLoaded.SetValue(true);
            return;
        }
    } else {
        // Not reached in the call that does the counting, so the first item leaves at once.
        _loading.wait -= dt;
    }
    // The wait carries its remainder over, so long frames catch up. With a delay of 0.1 and a wait
    // of 0.1, a frame of 0.25 gives -0.15, launches one item (-0.05), launches another (0.05) and
    // stops.
    while (_loading.active && _loading.wait <= 0.0f && _loading.started < _loading.count) {
        // Counts attempts rather than successes, so the loop ends even if the stack runs out
        // early.
        ++_loading.started;
        VMStackable* item = nullptr;
        if (stack->TryExtractAny(_targetStackables, item) && item && _flightCount < kMaxFlights) {
            Flight& flight = _flights[_flightCount++];
            flight.item = item;
            flight.fromPosition = item->Tf().position();
            flight.fromRotation = item->Tf().rotation();
            flight.elapsed = 0.0f;
            item->IsFold.SetValue(_foldItems);
            _loading.wait += _loading.delay;
        }
    }
    // Loading is inactive once the last item has been launched, not landed. Flights still use the
    // duration and count kept in _loading; IsStackLoaded reports the arrival.
    if (_loading.started >= _loading.count) _loading.active = false;
}

void ModelSelfServiceMachine::StepFlights(float dt) {
    // The destination is read on each step, so flights follow a moving point; without a point the
    // machine's own transform serves.
    engine::Transform* point = _itemsPoint.Get();
    const glm::vec3 to = point ? point->position() : Tf().position();
    const glm::quat toRotation = point ? point->rotation() : Tf().rotation();
    for (int i = 0; i < _flightCount;) {
        Flight& flight = _flights[i];
        VMStackable* item = flight.item.Get();
        if (!item) {  // gone in flight: it never counts as loaded
            _flights[i] = _flights[--_flightCount];
            continue;
        }
        flight.elapsed += dt;
        // A zero duration gives t = 1, so the item lands on its first step without a division by
        // zero.
        const float t = _loading.duration > 0.0f ? std::clamp(flight.elapsed / _loading.duration, 0.0f, 1.0f) : 1.0f;
        item->Tf().SetPositionAndRotation(
            ::Core::Utils::Helper::LerpParabolic(flight.fromPosition, to, ::Core::EZTween::EZCurve::QuadOutIn(t), 2.0f),
            glm::slerp(flight.fromRotation, toRotation, t));
        item->Tf().SetLocalScale(glm::vec3(1.0f) * ::Core::EZTween::EZCurve::BackOut(t));
        if (t < 1.0f) {
            ++i;
            continue;
        }
        Land(flight);
        // The last flight fills the freed slot and i stays put, so the moved one is stepped next:
        // with three flights, when slot 0 lands, flight 2 moves to slot 0 and the count becomes 2.
        // Land has to come first, as it reads the slot being overwritten.
        _flights[i] = _flights[--_flightCount];
    }
}

void ModelSelfServiceMachine::Land(Flight& flight) {
    VMStackable* item = flight.item.Get();
    flight.item = nullptr;
    if (!item) return;
    if (_hideStackables) item->gameObject().SetActive(false);
    _loadedStack.emplace_back(item);
    ItemsCount.SetValue(static_cast<int32_t>(_loadedStack.size()));
    IsStackLoaded.SetValue(ItemsCount.Value() >= _loading.count);
}

void ModelSelfServiceMachine::StepUnloading(float dt) {
    if (!_unloading.active) return;
    // The first item owes no delay; time is only charged once something has been unloaded.
    if (_unloading.next > 0) _unloading.wait -= dt;
    while (_unloading.wait <= 0.0f && _unloading.next < _loadedStack.size()) {
        VMStackable* item = _loadedStack[_unloading.next++].Get();
        if (item) UnloadOne(*item);
        // No delay is added after the last item, so the unload finishes in the same step. Two
        // items with a delay of 0.5 take 0.5 in all, and an empty list finishes inside UnloadStack
        // itself.
        if (_unloading.next < _loadedStack.size()) _unloading.wait += _unloading.delay;
    }
    if (_unloading.next < _loadedStack.size()) return;
    _unloading.active = false;
    _loadedStack.clear();
    // Entries whose item no longer exists were skipped without lowering the count, so it is set to
    // zero outright.
    ItemsCount.SetValue(0);
    // The mark takes effect only here, after the customer has got everything back.
    if (MustBeStopped.Value()) IsStopped.SetValue(true);
}

void ModelSelfServiceMachine::UnloadOne(VMStackable& item) {
    // Hidden items are put at the items point before they are shown, so they do not appear where
    // they were last left.
    if (_hideStackables) {
        if (engine::Transform* point = _itemsPoint.Get()) item.Tf().SetPosition(point->position());
        item.gameObject().SetActive(true);
    }
    item.Tf().SetLocalScale(glm::vec3(1.0f));
    // Items leave folded whatever _foldItems says; that setting applies to the way in.
    item.IsFold.SetValue(true);
    VMStack* stack = _unloading.stack.Get();
    if (stack)
        stack->Append(item);
    else
        item.Remove();  // nobody to give it back to
    IsStackLoaded.SetValue(false);
    ItemsCount.SetValue(ItemsCount.Value() - 1);
}

void ModelSelfServiceMachine::Update() {
    const float dt = engine::Time::deltaTime();
    // Both steps run before the service checks, so items keep moving in and out while the service
    // is idle or stopped.
    StepLoading(dt);
    StepUnloading(dt);
    if (!InProgress.Value()) {
        // Clearing the time while idle lets the next service start from zero. Progress is not
        // reset here and keeps its last value.
        _elapsedTime = 0.0f;
        return;
    }
    // A stop pauses the service: the elapsed time is kept and continues from there on resuming.
    if (IsStopped.Value()) return;
    _elapsedTime += dt;
    // With a duration of 5, an elapsed time of 2.5 gives 0.5; a zero duration completes on the
    // first update.
    Progress.SetValue(_duration == 0.0f ? 1.0f : std::clamp(_elapsedTime / _duration, 0.0f, 1.0f));
    IsCompleted.SetValue(Progress.Value() >= 1.0f);
    // Completion forces the change when _upgradeDuration is the longer one: with 8 against a
    // duration of 5, the items change at 5.
    if (_elapsedTime >= _upgradeDuration || IsCompleted.Value()) AreStackablesUpgraded.SetValue(true);
    if (IsCompleted.Value()) InProgress.SetValue(false);
}

// Flights are tweens: they run after the late frame step, on real time.
void ModelSelfServiceMachine::LateUpdate() {
    if (_flightCount > 0) StepFlights(engine::Time::unscaledDeltaTime());
}

}  // namespace Modules::SelfServiceMachine
