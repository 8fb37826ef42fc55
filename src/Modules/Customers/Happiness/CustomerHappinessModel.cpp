/*
 * Runs two timers in one Update: the pop-up with its block, and the happiness clock. Awake finds
 * the customer and listens to it: its start command sets IsStarted, which lets the clock run, and
 * its apply command is passed on as this model's own ApplyHappiness. These subscriptions last from
 * Awake to OnDestroy, while OnEnable resets the clock for each visit.
 */
#include "Modules/Customers/Happiness/CustomerHappinessModel.h"

#include <algorithm>
#include <stdexcept>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/MathUtil.h"
#include "engine/ContentError.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::CustomerHappinessModel, "CustomerHappinessModel");

namespace Modules::Customers::Happiness {

::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& CustomerHappinessModel::Set() {
    return ::Core::DependencyManagement::ZelLocator::Set<CustomerHappinessModel>();
}

void CustomerHappinessModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_duration", _duration);
    v.Field("_viewPoint", _viewPoint);
    v.Field("_smileRanges", _smileRanges);
}

void CustomerHappinessModel::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Happiness", Happiness);
    v.Property("Visible", Visible);
    v.Property("IsStarted", IsStarted);
    v.Property("WasHappinessApplied", WasHappinessApplied);
    v.Property("BlockVisibleTime", BlockVisibleTime);
    v.Property("ApplyHappiness", ApplyHappiness);
    v.Property("HappinessOver", HappinessOver);
}

IHappinessCustomer* CustomerHappinessModel::Customer() {
    // The interface pointer cannot tell whether its object still exists, so the owner reference is
    // checked before the pointer is handed out.
    if (_happinessCustomer && _happinessCustomerOwner.IsAlive()) return _happinessCustomer;
    _happinessCustomer = nullptr;
    _happinessCustomerOwner.Reset();
    if (IHappinessCustomer* found = GetComponentInParent<IHappinessCustomer>(true)) {
        // Components implementing the interface are engine components: keep a weak owner.
        if (auto* owner = dynamic_cast<engine::Component*>(found)) {
            _happinessCustomer = found;
            _happinessCustomerOwner = owner;
        }
    }
    return _happinessCustomer;
}

void CustomerHappinessModel::Awake() {
    // Checked at wake because GetSmileRange falls back to the first row and so needs one.
    if (_smileRanges.empty())
        throw engine::ContentError("CustomerHappinessModel on " + gameObject().name(), "/fields/_smileRanges",
                                   "the pop-up needs at least one smile range");
    if (IHappinessCustomer* customer = Customer()) {
        customer->StartHappiness().AddListener<&CustomerHappinessModel::OnHappinessStarted>(this);
        customer->ApplyHappiness().AddListener<&CustomerHappinessModel::OnHappinessFinished>(this);
        // Kept apart from the cached customer: Customer() may replace that cache later, while
        // OnDestroy must unsubscribe from the object that Awake subscribed to.
        _subscribed = customer;
        _subscribedOwner = _happinessCustomerOwner;
    }
}

void CustomerHappinessModel::OnDestroy() {
    if (_subscribed && _subscribedOwner.IsAlive()) {
        _subscribed->StartHappiness().RemoveListener<&CustomerHappinessModel::OnHappinessStarted>(this);
        _subscribed->ApplyHappiness().RemoveListener<&CustomerHappinessModel::OnHappinessFinished>(this);
    }
    _subscribed = nullptr;
    Set().Remove(this);
}

void CustomerHappinessModel::OnEnable() {
    _happinessOverEmitted = false;
    // Full time again for the new visit; a negative duration counts as 0, as in Update.
    _currentTime = std::max(_duration, 0.0f);
    Happiness.SetValue(1.0f);
    IsStarted.SetValue(false);
    WasHappinessApplied.SetValue(false);
    Set().Add(this);
}

void CustomerHappinessModel::OnDisable() { Set().Remove(this); }

void CustomerHappinessModel::Update() {
    const float dt = engine::Time::deltaTime();
    // The frame that opened the pop-up is not counted, since its delta is time from before the
    // call. With a duration of 1 and frames of 0.25 s, the pop-up closes on the fourth later
    // frame.
    if (_showing && engine::Time::frameCount() != _showFrame) {
        _showLeft -= dt;
        if (_showLeft <= 0.0f) {
            _showing = false;
            // The block is set before Visible changes, so a listener that asks for a new pop-up on
            // hiding is already refused. The countdown below takes its first step in this same
            // frame: a block of 2 reads 1.75 after a 0.25 s frame.
            BlockVisibleTime.SetValue(_showBlock);
            Visible.SetValue(false);
        }
    }
    BlockVisibleTime.SetValue(BlockVisibleTime.Value() - dt);
    if (BlockVisibleTime.Value() < 0.0f) BlockVisibleTime.SetValue(0.0f);

    // Only the happiness clock needs a living customer; the pop-up timers above run without one.
    if (!IsStarted.Value() || !_happinessCustomer || !_happinessCustomerOwner.IsAlive()) return;
    const float duration = std::max(_duration, 0.0f);
    _currentTime = std::clamp(_currentTime - dt, 0.0f, duration);
    // With a duration of 60 and 15 s left, happiness is 0.25.
    Happiness.SetValue(duration > 0.0f ? _currentTime / duration : 0.0f);
    // The exact comparison works because the clamp ends at exactly 0. The flag keeps the command
    // from repeating on later frames, until OnEnable clears it.
    if (!_happinessOverEmitted && Happiness.Value() == 0.0f) {
        _happinessOverEmitted = true;
        HappinessOver.Emit();
    }
}

void CustomerHappinessModel::ShowHappiness(float duration, float blockDuration) {
    // The block is set only when a pop-up ends, so a call during a running pop-up gets through and
    // restarts it with the new times.
    if (BlockVisibleTime.Value() > 0.0f) return;
    Visible.SetValue(true);
    _showing = true;
    _showLeft = duration;
    _showBlock = blockDuration;
    _showFrame = engine::Time::frameCount();
}

const SpriteRange& CustomerHappinessModel::GetSmileRange() const {
    if (_smileRanges.empty()) throw std::out_of_range("CustomerHappinessModel has no smile range");
    const float happiness = Happiness.Value();
    // Row order matters: where ranges overlap, the earlier row wins.
    for (const SpriteRange& row : _smileRanges)
        if (::Core::Utils::MathUtil::InRange(happiness, row._range)) return row;
    return _smileRanges.front();
}

bool CustomerHappinessModel::HasSuitableRange() const {
    // GetSmileRange may have returned the first row as a fallback, so its range is tested again
    // here.
    return ::Core::Utils::MathUtil::InRange(Happiness.Value(), GetSmileRange()._range);
}

}  // namespace Modules::Customers::Happiness
