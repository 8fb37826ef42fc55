#pragma once
// The spawn rule of one customer kind (a data asset): a randomized cooldown, an unlock
// condition and a maximum of live customers by a node's level. Spawn points tick it once per
// frame; an asset listed by several points runs its timer down once per listing point.
//
// Tick: the timer counts down first, so it goes on below zero while the condition or the
// maximum holds spawning back, and the next customer comes on the first frame the block lifts.
// A maximum table without a node reads its first row.
//
// Current holds the live customers this asset spawned (references, so a destroyed one reads as
// none); it keeps its storage between visits, so steady-state spawning allocates nothing.
#include <cstdint>
#include <vector>

#include "Core/Utils/RandomCooldown.h"
#include "Core/Utils/ScriptableObjectWithGuid.h"
#include "Modules/Progression/NodeCondition.h"
#include "Modules/Progression/ProgressionTable.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerSystem {

class ACustomer;
class CustomerSpawnPoint;

class CustomerPoolManager : public ::Core::Utils::ScriptableObjectWithGuid {
public:
    engine::Ref<ACustomer> prefab;
    ::Core::Utils::RandomCooldown timer;
    Progression::NodeCondition unlockCondition;
    Progression::ProgressionTable<int32_t> maxAmount;
    std::vector<engine::Ref<ACustomer>> Current;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;

    virtual bool CheckExtraCondition() { return true; }

    void Tick(CustomerSpawnPoint& point);
    ACustomer* Spawn(CustomerSpawnPoint& point);
    // Takes the customer back into the template's pool when it is one of Current.
    void Remove(ACustomer& customer);
    // Drops a dying customer from Current without pooling it.
    void Forget(ACustomer& customer);

    int CurrentCount() const { return static_cast<int>(Current.size()); }
    bool Contains(const ACustomer& customer) const;
    int32_t MaxAmount() const;

private:
    bool Erase(const ACustomer& customer);
    void LogCount(const char* what) const;
};

}  // namespace Modules::CustomerSystem
