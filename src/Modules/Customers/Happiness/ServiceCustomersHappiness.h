#pragma once
// The restaurant's global happiness (0..1) and the smile pop-up scheduler, a single service
// while it lives. Finished customers move the global value by the row of `_ranges` their own
// happiness falls in (closed ranges, the first match wins, row 0 when none does). The value
// starts at `_defaultHappiness` when created and again at every level prewarm; it is not stored.
// An empty `_ranges` is a content error when created.
#include <memory>
#include <vector>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Customers/Happiness/HappinessRangeData.h"
#include "Modules/Customers/Happiness/IShowCustomerHappinessBehaviour.h"
#include "Modules/Customers/Happiness/ShowCustomersHappinessViewSettings.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelManagement::Manager {
class ServiceSceneManager;
}

namespace Modules::Customers::Happiness {

class CustomerHappinessModel;

class ServiceCustomersHappiness : public ::Core::MVVM::AViewModel {
public:
    float _defaultHappiness = 0.5f;  // 0..1
    ShowCustomersHappinessViewSettings _showViewSettings;
    std::vector<HappinessRangeData> _ranges;  // at least one row

    ::Core::MVVM::ObservableData<float> GlobalHappiness{0.0f};

    static ::Core::DependencyManagement::SingleContainer<ServiceCustomersHappiness>& Container();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float Value() const { return GlobalHappiness.Value(); }
    static ::Core::DependencyManagement::EntitySet<CustomerHappinessModel>& CustomerHappinessModels();
    IShowCustomerHappinessBehaviour* ShowBehaviour() const { return _showCustomerHappinessBehaviour.get(); }

    void ApplyHappiness(CustomerHappinessModel& model);
    // Throws std::out_of_range for a row whose type is neither Add nor Remove (the value stays).
    void ApplyHappiness(float happiness);
    void AddHappiness(float amount);
    void RemoveHappiness(float amount);
    // Throws std::out_of_range on an empty table.
    const HappinessRangeData& GetRangeData(float happiness) const;

    void OnPrewarmStarted();

private:
    std::unique_ptr<IShowCustomerHappinessBehaviour> _showCustomerHappinessBehaviour;
    engine::Ref<LevelManagement::Manager::ServiceSceneManager> _sceneManager;
};

}  // namespace Modules::Customers::Happiness
