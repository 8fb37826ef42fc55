#pragma once
// The smile pop-up scheduler: every drawn delay it rolls; a success, or (when failures are
// counted) the failure that reaches the forcing count, shows the pop-up of one random suitable
// customer. Only a forced pop-up sets the failure count back to 0; with no suitable customer a
// pop-up shows nothing and leaves the count alone.
//
// Suitable, in this order: not applied, not showing, no block running, its happiness inside a
// smile range, its view point on screen (no camera service: nobody is seen). The candidates
// go into one list reserved once, so rolls allocate nothing.
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Modules/Customers/Happiness/IShowCustomerHappinessBehaviour.h"
#include "Modules/Customers/Happiness/ShowCustomersHappinessViewSettings.h"

namespace Modules::Customers::Happiness {

class CustomerHappinessModel;

class ShowCustomerSmileHappiness final : public IShowCustomerHappinessBehaviour {
public:
    ShowCustomerSmileHappiness(const ShowCustomersHappinessViewSettings& settings,
                               ::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& happinessSet);

    void Init() override { Reset(); }
    void OnUpdate(float deltaTime) override;

    int FailedAttemptsCount() const { return _failedAttemptsCount; }
    float CurrentDelay() const { return _currentDelay; }

    static bool IsSuitable(CustomerHappinessModel& model);

private:
    void Reset();
    void Show();
    void OnFailure();

    const ShowCustomersHappinessViewSettings* _settings;
    ::Core::DependencyManagement::EntitySet<CustomerHappinessModel>* _happinessSet;
    std::vector<CustomerHappinessModel*> _modelsTemp;  // valid only within one Show
    float _currentDelay = 0.0f;  // seconds
    float _elapsedTime = 0.0f;   // seconds
    int _failedAttemptsCount = 0;
};

}  // namespace Modules::Customers::Happiness
