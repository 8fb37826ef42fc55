#pragma once
// A showcase that room customers take from, with the cells they wait in.
#include <vector>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Navigation/UnitCell.h"
#include "Modules/Stacking/Core/VMStackable.h"
#include "Modules/Stacking/Core/VMStackableBatchMulti.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::CustomerRooms {

class CustomerShowcasePoint : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<Stacking::Core::VMStackableBatchMulti> _batch;
    std::vector<engine::Ref<Navigation::UnitCell>> _waitPoints;

    const std::vector<engine::Ref<Navigation::UnitCell>>& WaitPoints() const { return _waitPoints; }
    bool TryPop(Stacking::Core::VMStackable*& item);
    // The first empty wait cell, else none.
    Navigation::UnitCell* GetWaitPoint() const;
    bool TryGetWaitPoint(Navigation::UnitCell*& cell) const;
    bool HasEmptyWaitPoint() const { return GetWaitPoint() != nullptr; }

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Modules::CustomerRooms
