/*
 * Scans the list _components for free spots, either to count them (HasEmpty) or to pick one at
 * random (Get, TryGet). Awake attaches the object to the container shared by its concrete type,
 * and OnDestroy detaches it. Picking a spot doesn't reserve it: the same one can be returned again
 * while it stays unlocked and empty.
 */
#pragma once
// A set of visitor spots (TCell, unit-cell containers) registered as the single service of its
// concrete type TContainer. A spot is free while it is unlocked and its cell is empty.
#include <vector>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/DependencyManagement/ZelLocator.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/Utils/Helper.h"
#include "Modules/Navigation/UnitCell.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::VisualNpc {

// TContainer must be the class that derives from this one, because Awake and OnDestroy static_cast
// this to it.
template <class TContainer, class TCell>
class VisualNpcCellsContainer : public ::Core::MVVM::AViewModel {
public:
    static constexpr int TempCapacity = 16;
    static ::Core::DependencyManagement::SingleContainer<TContainer>& Container() {
        return ::Core::DependencyManagement::ZelLocator::Single<TContainer>();
    }

    std::vector<engine::Ref<TCell>> _components;

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_components", _components);
    }
    void Awake() override {
        // A starting capacity, not a limit: a 17th free spot makes the vector grow.
        _temp.reserve(TempCapacity);
        Container().Attach(static_cast<TContainer*>(this));
    }
    void OnDestroy() override {
        Container().Detach(static_cast<TContainer*>(this));
        AViewModel::OnDestroy();
    }

    static bool IsTarget(TCell& cell) {
        Navigation::UnitCell* unit = cell.Cell();
        return cell.IsUnlocked() && unit && unit->IsEmpty();
    }
    bool HasEmpty(int requiredCount) const {
        int free = 0;
        for (const auto& c : _components)
            if (TCell* cell = c.Get(); cell && IsTarget(*cell)) ++free;
        // A requiredCount of 0 or less is met even with no spots.
        return free >= requiredCount;
    }
    TCell* Get() {
        _temp.clear();
        for (const auto& c : _components)
            if (TCell* cell = c.Get(); cell && IsTarget(*cell)) _temp.push_back(cell);
        TCell* chosen = ::Core::Utils::Helper::GetRandomItem(_temp);
        _temp.clear();
        return chosen;
    }
    bool TryGet(TCell*& cell) {
        cell = Get();
        return cell != nullptr;
    }

private:
    std::vector<TCell*> _temp;
};

}  // namespace Modules::VisualNpc
