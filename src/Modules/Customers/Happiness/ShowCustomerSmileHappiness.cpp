/*
 * Adds up frame time until the drawn delay has passed, then rolls once and either shows a pop-up
 * or counts a failure. Init has to run before the first OnUpdate, because it draws the first
 * delay; with the initial 0 the very first frame would roll.
 */
#include "Modules/Customers/Happiness/ShowCustomerSmileHappiness.h"

#include "engine/Random.h"
#include "Core/Utils/RandomUtils.h"
#include "Modules/Customers/Happiness/CustomerHappinessModel.h"
#include "Modules/ViewpointSystem/ServiceViewpointHandler.h"

namespace Modules::Customers::Happiness {

using ::Core::Utils::RandomUtils;

ShowCustomerSmileHappiness::ShowCustomerSmileHappiness(
    const ShowCustomersHappinessViewSettings& settings,
    ::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& happinessSet)
    : _settings(&settings), _happinessSet(&happinessSet) {
    _modelsTemp.reserve(32);
}

void ShowCustomerSmileHappiness::Reset() {
    _currentDelay = RandomUtils::RandomFloat(_settings->RandomDelay());
    _elapsedTime = 0.0f;
}

void ShowCustomerSmileHappiness::OnUpdate(float deltaTime) {
    _elapsedTime += deltaTime;
    if (_elapsedTime < _currentDelay) return;
    const float roll = engine::Random::value();
    if (roll <= _settings->Chance()) Show();
    else OnFailure();
    // Time beyond the delay is dropped: with a delay of 1.0 s reached at 1.02 s, the next wait
    // starts from 0. A long frame therefore gives one roll, not several.
    Reset();
}

void ShowCustomerSmileHappiness::OnFailure() {
    if (!_settings->CheckForFailures()) return;
    ++_failedAttemptsCount;
    // With a forcing count of 4, three failures only count and the fourth calls Show. The count
    // then restarts from 0 even if Show found nobody.
    if (_failedAttemptsCount >= _settings->FailuresCountToForce()) {
        Show();
        _failedAttemptsCount = 0;
    }
}

bool ShowCustomerSmileHappiness::IsSuitable(CustomerHappinessModel& model) {
    if (model.WasHappinessApplied.Value() || model.Visible.Value() || model.BlockVisibleTime.Value() > 0.0f) return false;
    if (!model.HasSuitableRange()) return false;
    engine::Transform* viewPoint = model.ViewPoint();
    if (!viewPoint) return false;
    ViewpointSystem::ServiceViewpointHandler* camera = ViewpointSystem::ServiceViewpointHandler::Container().Resolve(true).Get();
    return camera && camera->CanSee(viewPoint->position());
}

void ShowCustomerSmileHappiness::Show() {
    _modelsTemp.clear();
    // The set walks newest first; the candidates keep the set's order, oldest first.
    for (CustomerHappinessModel* model : *_happinessSet)
        if (IsSuitable(*model)) _modelsTemp.push_back(model);
    if (_modelsTemp.empty()) return;
    const int drawn = engine::Random::Range(0, static_cast<int>(_modelsTemp.size()));
    // The draw counts from the back of the list: with 3 candidates, a draw of 0 takes index 2 and
    // a draw of 2 takes index 0.
    CustomerHappinessModel* picked = _modelsTemp[static_cast<size_t>(_modelsTemp.size() - 1 - static_cast<size_t>(drawn))];
    _modelsTemp.clear();
    picked->ShowHappiness(RandomUtils::RandomFloat(_settings->RandomDuration()),
                          RandomUtils::RandomFloat(_settings->BlockViewDuration()));
}

}  // namespace Modules::Customers::Happiness
