#pragma once
// A customer's happiness clock and smile pop-up. Placed on the customer or a child; its
// customer is the IHappinessCustomer on this object or an ancestor, looked up when created.
//
// Every enable (each visit of a pooled customer) starts fresh: happiness 1, not started, not
// applied. Once the customer starts waiting, happiness falls linearly from 1 to 0 over
// `_duration` seconds of game time and stays at 0 (HappinessOver once per enabled period); it
// keeps running after it was applied, until the customer goes. A `_duration` of 0 or less reads
// happiness 0 once started. A model without a customer never starts and never applies, but may
// still pop up (at 1).
//
// ShowHappiness shows the pop-up for a while and then blocks new ones for a while; it is a
// timer stepped in Update (rather than a task per pop-up), so pop-ups allocate nothing, and it
// ends with the model. A member of its entity set while enabled.
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Customers/Happiness/IHappinessCustomer.h"
#include "Modules/Customers/Happiness/SpriteRange.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Customers::Happiness {

class CustomerHappinessModel : public ::Core::MVVM::AViewModel {
public:
    float _duration = 60.0f;  // seconds from full happiness to none, > 0
    engine::Ref<engine::Transform> _viewPoint;
    std::vector<SpriteRange> _smileRanges;  // at least one row

    ::Core::MVVM::ObservableData<float> Happiness{1.0f};
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<bool> IsStarted{false};
    ::Core::MVVM::ObservableData<bool> WasHappinessApplied{false};
    ::Core::MVVM::ObservableData<float> BlockVisibleTime{0.0f};  // seconds
    ::Core::MVVM::ObservableCommand<> ApplyHappiness;
    ::Core::MVVM::ObservableCommand<> HappinessOver;

    static ::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& Set();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The cached customer, else a new search (a miss searches again next time).
    IHappinessCustomer* Customer();
    engine::Transform* ViewPoint() const { return _viewPoint.Get(); }

    // Shows the pop-up for `duration` seconds of game time, then blocks new pop-ups for
    // `blockDuration` seconds; nothing while a block runs.
    void ShowHappiness(float duration, float blockDuration);
    bool HasSuitableRange() const;
    // The first smile row containing Happiness; row 0 when none does. Throws std::out_of_range
    // on an empty table.
    const SpriteRange& GetSmileRange() const;

    // Seconds of happiness time left, 0.._duration.
    float CurrentTime() const { return _currentTime; }

    void OnHappinessStarted() { IsStarted.SetValue(true); }
    void OnHappinessFinished() { ApplyHappiness.Emit(); }

private:
    engine::Ref<engine::Component> _happinessCustomerOwner;
    IHappinessCustomer* _happinessCustomer = nullptr;  // valid while _happinessCustomerOwner lives
    engine::Ref<engine::Component> _subscribedOwner;
    IHappinessCustomer* _subscribed = nullptr;
    float _currentTime = 0.0f;
    bool _happinessOverEmitted = false;
    bool _showing = false;
    float _showLeft = 0.0f;    // seconds of the running pop-up
    float _showBlock = 0.0f;   // block to set when it ends
    int64_t _showFrame = -1;   // frame it started: its wait counts from the next one
};

}  // namespace Modules::Customers::Happiness
