#pragma once
// Brings VIP customers once its node is unlocked: at most MaxCustomersCount alive, one spawn per
// drawn delay. The timer is frozen while the node is locked or the maximum is reached, so the
// next VIP comes one full delay after the last is gone. The single service of its type.
//
// Choices:
//  - A spawn needs an unlocked spawn point, an unlocked empty cell, an unused look and an
//    available product; all four are checked before anything is drawn, and with one missing the
//    spawn creates nothing, holds no cell and warns once per cause.
//  - The shuffle bag of looks starts a new round once no entry is unused, so a look listed twice
//    still cycles.
//  - CalculateMoneyReward sums in 64 bits and saturates at the 32-bit limits.
//  - The first-VIP camera cue waits for the scene manager's Ready (when there is one), then its
//    delay of game time; the stored flag is cleared at the spawn.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Looting/LootableDefinition.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/VipCustomer/StackableNodePair.h"
#include "Modules/VipCustomer/VipCustomerSettings.h"
#include "Modules/VisualNpc/ProgressionSpawnPoint.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VipCustomer {

class VipCustomerCell;
class VipCustomerModel;

class ServiceVipCustomers : public ::Core::MVVM::AViewModel {
public:
    static constexpr const char* Key = "IsFirstVipCustomerSpawn";
    static ::Core::DependencyManagement::SingleContainer<ServiceVipCustomers>& Container();

    engine::Ref<Progression::ProgressionNode> _node;
    glm::vec3 _customerRotationOnAwait{0.0f};  // Euler angles, degrees
    float _customerRotationSpeedOnAwait = 5.0f;
    float _cameraStateDelay = 1.0f;  // seconds of game time
    VipCustomerSettings _settings;
    std::vector<StackableNodePair> _products;
    std::vector<engine::Ref<VipCustomerCell>> _customerArrivalPoints;
    std::vector<engine::Ref<VisualNpc::ProgressionSpawnPoint>> _spawnPoints;
    engine::Ref<Looting::LootableDefinition> _lootableDefinition;

    ::Core::MVVM::ObservableData<engine::Ref<VipCustomerModel>> LastCustomer{};
    ::Core::MVVM::ObservableCommand<> CameraOneShot;

    Looting::LootableDefinition* LootableDefinition() const { return _lootableDefinition.Get(); }
    glm::vec3 CustomerRotationOnAwait() const { return _customerRotationOnAwait; }
    float CustomerRotationSpeedOnAwait() const { return _customerRotationSpeedOnAwait; }
    const VipCustomerSettings& Settings() const { return _settings; }
    const std::vector<engine::Ref<VipCustomerModel>>& SpawnedCustomers() const { return _spawnedCustomers; }
    float Timer() const { return _timer; }
    bool IsFirstSpawn() const { return _isFirstSpawn.Value(); }

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Register(VipCustomerModel& customer);
    void Unregister(VipCustomerModel& customer);
    // The newest live VIP that waits, other than `except`; none when there is none.
    VipCustomerModel* LatestAwaiting(const VipCustomerModel* except) const;

    // count x the costs of the item's template up to and including `upgradeType` (0..3).
    // Throws without a template, std::out_of_range for another channel.
    static int32_t CalculateMoneyReward(const Stacking::Core::StackableDefinition* stackable, int32_t upgradeType, int32_t count);
    // One spawn; the VIP made, or none when a candidate list was empty.
    VipCustomerModel* SpawnVipCustomer();

private:
    bool Warn(bool& warned, const std::string& message);
    void ReserveLooks();

    ::Core::MVVM::ObservableData<bool> _isFirstSpawn{true};
    std::vector<const VipCustomerModel*> _usedPrefabs;
    std::vector<engine::Ref<VipCustomerModel>> _spawnedCustomers;
    float _timer = 0.0f;
    bool _cuePending = false;
    bool _looksReserved = false;
    float _cueElapsed = 0.0f;
    // Scratch lists reused by every spawn.
    std::vector<VipCustomerModel*> _prefabCandidates;
    std::vector<VisualNpc::ProgressionSpawnPoint*> _pointCandidates;
    std::vector<VipCustomerCell*> _cellCandidates;
    std::vector<const StackableNodePair*> _productCandidates;
    bool _warnedPoint = false, _warnedCell = false, _warnedPrefab = false, _warnedProduct = false;
};

}  // namespace Modules::VipCustomer
