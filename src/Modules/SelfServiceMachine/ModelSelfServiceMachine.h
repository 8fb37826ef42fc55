#pragma once
// A washing, ironing or converting machine that a customer operates itself: the customer's
// clothes fly in one by one, the timed service changes them, they fly back and the customer
// pays the fee. Every StopCount-th reservation may mark it; a marked machine locks after its
// unload until the player's hold in its resume zone.
//
// Loading and unloading are stepped once per frame by the machine itself (no task frames), so
// steady use allocates nothing; they end with the machine. Loading waits until nothing is in
// flight to the customer's stack before counting, and with nothing to load it is done at once.
// The items change no later than the frame the service completes. An unloaded item whose
// stack has died goes back to its pool.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/CustomerSystem/Dispatching/IDispatchable.h"
#include "Modules/Looting/ModelLootableBatch.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/SelfServiceMachine/SelfMachineType.h"
#include "Modules/Stacking/Core/StackableDefinition.h"
#include "Modules/Stacking/Core/VMStack.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::SelfServiceMachine {

class ModelSelfServiceMachine : public ::Core::MVVM::AViewModel, public CustomerSystem::Dispatching::IDispatchable {
public:
    SelfMachineType _type = SelfMachineType::Washing;
    float _duration = 5.0f;
    float _upgradeDuration = 2.5f;
    int32_t _stopCount = 5;
    Progression::ProgressionTable<int32_t> _serviceFee;
    bool _hideStackables = true;
    bool _foldItems = false;
    engine::Ref<engine::Transform> _customerPoint;
    engine::Ref<engine::Transform> _itemsPoint;
    engine::Ref<Looting::ModelLootableBatch> _lootableBatch;
    std::vector<engine::Ref<Stacking::Core::StackableDefinition>> _targetStackables;
    engine::Ref<ModelSelfServiceMachine> _nextMachine;
    engine::Ref<Stacking::Core::StackableDefinition> _convertedItem;

    ::Core::MVVM::ObservableData<bool> IsReserved{false};
    ::Core::MVVM::ObservableData<bool> IsUsed{false};
    ::Core::MVVM::ObservableData<bool> IsStackLoaded{false};
    ::Core::MVVM::ObservableData<bool> InProgress{false};
    ::Core::MVVM::ObservableData<float> Progress{0.0f};
    ::Core::MVVM::ObservableData<bool> MustBeStopped{false};
    ::Core::MVVM::ObservableData<bool> IsStopped{false};
    ::Core::MVVM::ObservableData<int32_t> ItemsCount{0};
    ::Core::MVVM::ObservableData<int32_t> PassedCustomersCount{0};
    ::Core::MVVM::ObservableData<bool> IsCompleted{false};
    ::Core::MVVM::ObservableData<bool> AreStackablesUpgraded{false};

    static ::Core::DependencyManagement::EntitySet<ModelSelfServiceMachine>& Machines();

    SelfMachineType Type() const { return _type; }
    engine::Transform* CustomerPoint() const { return _customerPoint.Get(); }
    int32_t ServiceFee() const { return _serviceFee.node.Get() ? _serviceFee.Value() : 0; }
    int32_t StopCount() const { return _stopCount; }
    const std::vector<engine::Ref<Stacking::Core::StackableDefinition>>& TargetStackables() const { return _targetStackables; }
    Looting::ModelLootableBatch* LootableBatch() const { return _lootableBatch.Get(); }
    ModelSelfServiceMachine* NextMachine() const { return _nextMachine.Get(); }
    const std::vector<engine::Ref<Stacking::Core::VMStackable>>& LoadedStack() const { return _loadedStack; }

    bool IsAvailable() const { return !IsReserved.Value() && !InProgress.Value() && !IsUsed.Value() && !IsStopped.Value(); }
    bool CheckAvailabile() override { return IsAvailable(); }
    bool IsUnloaded() const { return ItemsCount.Value() <= 0; }
    bool IsConverter() const { return _type == SelfMachineType::Converting && _convertedItem.Get(); }
    bool IsNextMachineAvailable() const { return _nextMachine.Get() && _nextMachine->IsAvailable(); }
    bool HasTargetStackable(const Stacking::Core::StackableDefinition* definition) const;
    bool IsLoading() const { return _loading.active; }
    bool IsUnloading() const { return _unloading.active; }

    void LoadStack(Stacking::Core::VMStack& stack, float durationPerItem, float delayPerItem);
    void StartService();
    void UnloadStack(Stacking::Core::VMStack& stack, float delayBetween);

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    static constexpr int kMaxFlights = 16;
    struct Flight {
        engine::Ref<Stacking::Core::VMStackable> item;
        glm::vec3 fromPosition{0.0f};
        glm::quat fromRotation{1, 0, 0, 0};
        float elapsed = 0.0f;
    };
    struct Loading {
        bool active = false;
        bool counted = false;
        engine::Ref<Stacking::Core::VMStack> stack;
        float duration = 0.0f;
        float delay = 0.0f;
        int32_t count = 0;
        int32_t started = 0;
        float wait = 0.0f;
    };
    struct Unloading {
        bool active = false;
        engine::Ref<Stacking::Core::VMStack> stack;
        float delay = 0.0f;
        size_t next = 0;
        float wait = 0.0f;
    };

    void OnReserved(const bool& reserved);
    void OnStopped(const bool& stopped);
    void OnUpgraded(const bool& upgraded);
    bool IsTarget(Stacking::Core::VMStackable& item) const;
    void StepLoading(float dt);
    void StepFlights(float dt);
    void Land(Flight& flight);
    void StepUnloading(float dt);
    void UnloadOne(Stacking::Core::VMStackable& item);

    std::vector<engine::Ref<Stacking::Core::VMStackable>> _loadedStack;
    std::vector<engine::Ref<Stacking::Core::VMStackable>> _converted;  // reused while converting
    float _elapsedTime = 0.0f;
    Loading _loading;
    Unloading _unloading;
    std::array<Flight, kMaxFlights> _flights{};
    int _flightCount = 0;
};

}  // namespace Modules::SelfServiceMachine
