#pragma once
// A production belt: while its node's level is at least 1 it takes the last arrived item of
// its input batch every `spawnCooldown` seconds of game time and sends it along one of its
// branches in turn (a locked branch, or one whose result batch is full, is passed over, one
// branch tried per frame). Stations along the branch fill the item's channels; at the end the
// item drops into the branch's result batch. A branch's cost label shows what a finished item
// fetches, with the current restaurant's currency tag (the number alone without one).
//
// Each entry moves exactly once per frame. An item whose result batch refuses it (its type or
// seasoning) goes back to its pool with one warning per branch and counts for nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/Conveyor/ConveyorBranch.h"
#include "Modules/Conveyor/ConveyorEntry.h"
#include "Modules/Progression/ProgressionTable.h"
#include "Modules/Progression/VMNodeProvider.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {
class LevelsMapModel;
}

namespace Modules::Conveyor {

class ModelConveyor : public Progression::VMNodeProvider {
public:
    static constexpr const char* CostFormat = "{0,0} {1}";
    static constexpr const char* CostError = "Failed to build product cost";

    float spawnCooldown = 2.0f;  // seconds of game time between two items put on
    std::vector<ConveyorBranch> branches;
    bool itemsFold = false;
    engine::Ref<Stacking::Core::VMStackableBatchMulti> src;
    Progression::ProgressionTable<float> speed;     // spline length units per second, by level
    Progression::ProgressionTable<int32_t> capacity;  // input and result capacity, by level

    std::vector<ConveyorEntry> Entries;
    int32_t branchStepper = 0;
    std::string moneyIconName;
    float SpawnReadyTime = 0.0f;  // game time (seconds) from which the next item may go on
    ::Core::MVVM::ObservableData<bool> IsWorking{false};
    ::Core::MVVM::ObservableData<float> ScrollingSpeed{0.0f};
    ::Core::MVVM::ObservableCommand<> EntryFinished;
    ::Core::MVVM::ObservableCommand<> ConveyorUpgradeFeedback;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    ::Core::MVVM::ObservableCommand<>* ConveyorUpgraded() const { return capacity.OnNodeProgress(); }
    LevelsMap::LevelsMapModel* LevelsMapModel() const;

    // The price of a finished item of the branch: the costs of its built stations' channels on
    // the template of its result's first allowed type. Throws std::runtime_error "Failed to
    // build product cost" without one.
    int32_t ProductCost(const ConveyorBranch& branch) const;
    // "{0,0} {1}" with the cost and the current currency's sprite tag; the number alone without.
    std::string ProductCostText(const ConveyorBranch& branch);

    void OnCapacityLevel(const int32_t& level);

private:
    // Advances one entry; true when it left the belt.
    bool Advance(ConveyorEntry& entry, float dt);
    void Finish(ConveyorEntry& entry, Stacking::Core::VMStackable& item);
    void SpawnStep();

    std::vector<float> _branchLengths;
    std::vector<float> _branchBoosts;
    std::vector<char> _refusalWarned;
};

}  // namespace Modules::Conveyor
