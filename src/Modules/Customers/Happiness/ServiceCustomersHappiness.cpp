/*
 * Holds one happiness number that customers push up or down through a table of ranges, and drives
 * the pop-up scheduler once per frame. Awake checks the table, builds the scheduler and sets the
 * starting value; Start then hooks up the scene manager's prewarm event. ApplyHappiness picks a
 * row and goes through AddHappiness or RemoveHappiness, which keep the number within 0..1. The
 * bar's presenter listens to GlobalHappiness and looks up its smile through GetRangeData too.
 */
#include "Modules/Customers/Happiness/ServiceCustomersHappiness.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/Utils/MathUtil.h"
#include "Modules/Customers/Happiness/CustomerHappinessModel.h"
#include "Modules/Customers/Happiness/ShowCustomerSmileHappiness.h"
#include "Modules/LevelManagement/Manager/ServiceSceneManager.h"
#include "engine/ContentError.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Customers::Happiness::ServiceCustomersHappiness, "ServiceCustomersHappiness");

namespace Modules::Customers::Happiness {

using LevelManagement::Manager::ServiceSceneManager;

::Core::DependencyManagement::SingleContainer<ServiceCustomersHappiness>& ServiceCustomersHappiness::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<ServiceCustomersHappiness>();
}

::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& ServiceCustomersHappiness::CustomerHappinessModels() {
    return CustomerHappinessModel::Set();
}

void ServiceCustomersHappiness::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_defaultHappiness", _defaultHappiness);
    v.Field("_showViewSettings", _showViewSettings);
    v.Field("_ranges", _ranges);
}

void ServiceCustomersHappiness::Properties(::Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("GlobalHappiness", GlobalHappiness);
}

void ServiceCustomersHappiness::Awake() {
    if (_ranges.empty())
        throw engine::ContentError("ServiceCustomersHappiness on " + gameObject().name(), "/fields/_ranges",
                                   "the global happiness needs at least one range row");
    // The scheduler keeps a pointer to _showViewSettings, not a copy, so the settings must live at
    // least as long as it does; both being members of this object ensures that.
    _showCustomerHappinessBehaviour = std::make_unique<ShowCustomerSmileHappiness>(_showViewSettings, CustomerHappinessModels());
    _showCustomerHappinessBehaviour->Init();
    GlobalHappiness.SetValue(std::clamp(_defaultHappiness, 0.0f, 1.0f));
    // Attached last, so whoever resolves the service finds its value and scheduler ready.
    Container().Attach(this);
}

void ServiceCustomersHappiness::Start() {
    _sceneManager = ServiceSceneManager::Container.Resolve(true);
    // Without a scene manager the service still works; its value is then just not reset by a
    // prewarm.
    if (ServiceSceneManager* manager = _sceneManager.Get())
        manager->Prewarm.AddListener<&ServiceCustomersHappiness::OnPrewarmStarted>(this);
}

void ServiceCustomersHappiness::OnDestroy() {
    Container().Detach(this);
    // The listener is bound to this object, so it must go before the object does. The manager may
    // already be gone, hence the check.
    if (ServiceSceneManager* manager = _sceneManager.Get())
        manager->Prewarm.RemoveListener<&ServiceCustomersHappiness::OnPrewarmStarted>(this);
}

void ServiceCustomersHappiness::Update() {
    if (_showCustomerHappinessBehaviour) _showCustomerHappinessBehaviour->OnUpdate(engine::Time::deltaTime());
}

void ServiceCustomersHappiness::OnPrewarmStarted() { GlobalHappiness.SetValue(std::clamp(_defaultHappiness, 0.0f, 1.0f)); }

void ServiceCustomersHappiness::ApplyHappiness(CustomerHappinessModel& model) { ApplyHappiness(model.Happiness.Value()); }

void ServiceCustomersHappiness::ApplyHappiness(float happiness) {
    const HappinessRangeData& row = GetRangeData(happiness);
    const float before = GlobalHappiness.Value();
    // The row supplies only a size and a direction: at a global 0.95, an Add row of 0.1 gives
    // 1.05, which AddHappiness clamps to 1.0.
    switch (row._applyType) {
        case ApplyHappinessType::Add: AddHappiness(row._value); break;
        case ApplyHappinessType::Remove: RemoveHappiness(row._value); break;
        default: throw std::out_of_range("ApplyHappinessType " + std::to_string(static_cast<int>(row._applyType)));
    }
    if (engine::Log::Enabled(engine::LogLevel::Info))
        engine::Log::Info(engine::Format("Happiness applied: {0:F2}, global {1:F2} -> {2:F2}", happiness, before,
                                         GlobalHappiness.Value()));
}

void ServiceCustomersHappiness::AddHappiness(float amount) {
    GlobalHappiness.SetValue(std::clamp(GlobalHappiness.Value() + amount, 0.0f, 1.0f));
}

void ServiceCustomersHappiness::RemoveHappiness(float amount) {
    GlobalHappiness.SetValue(std::clamp(GlobalHappiness.Value() - amount, 0.0f, 1.0f));
}

// Rows are tried in table order, so their order matters: with rows 0..0.5 and 0.5..1, a happiness
// of 0.5 takes the first. The result refers into _ranges and is valid only while the table is
// unchanged.
const HappinessRangeData& ServiceCustomersHappiness::GetRangeData(float happiness) const {
    if (_ranges.empty()) throw std::out_of_range("ServiceCustomersHappiness has no range row");
    for (const HappinessRangeData& row : _ranges)
        if (::Core::Utils::MathUtil::InRange(happiness, row._range)) return row;
    // Reached for a gap in the table: with rows 0..0.4 and 0.5..1, a happiness of 0.45 lands here
    // and takes the first row.
    return _ranges.front();
}

}  // namespace Modules::Customers::Happiness
