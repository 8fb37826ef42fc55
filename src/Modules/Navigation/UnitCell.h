#pragma once
// A place for at most one occupant, first come, first served. An occupant that was destroyed
// counts as none, so its cell is free again.
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::Navigation {

class UnitCell : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Transform* Unit() const { return _unit.Get(); }
    void SetUnit(engine::Transform* unit) { _unit.Reset(unit); }
    bool HasUnit() const { return _unit.IsAlive(); }
    bool IsEmpty() const { return !HasUnit(); }

    // Takes `unit` only while the cell is empty.
    void Attach(engine::Transform& unit) {
        if (IsEmpty()) _unit.Reset(&unit);
    }
    void Detach() { _unit.Reset(nullptr); }

private:
    engine::Ref<engine::Transform> _unit;
};

}  // namespace Modules::Navigation
