#pragma once
// Grows the grass: while the area rests or pollutes, tufts not yet shown in this cycle appear at
// random until their number is the pollution share of all tufts (rounded down). After a
// cleaning every tuft is unmarked and hidden, and the next cycle starts from none.
//
// The tufts not yet shown keep the service's order (not an address order), so one seed grows
// one lawn.
#include <vector>

#include "Core/MVVM/AViewModel.h"
#include "Modules/LawnMowing/GrassEntity.h"
#include "engine/Object.h"

namespace Modules::LawnMowing {

class LawnViewBehaviourModel : public Core::MVVM::AViewModel {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int ShownGrassCount() const { return _shownGrassCount; }
    int MaxGrassCount() const { return _maxGrassCount; }
    int AvailableCount() const { return static_cast<int>(_availableGrassEntities.size()); }

private:
    void RebuildAvailable();
    void OnCleaned();

    std::vector<engine::Ref<GrassEntity>> _availableGrassEntities;
    int _maxGrassCount = 0;
    int _shownGrassCount = 0;
    bool _subscribed = false;
};

}  // namespace Modules::LawnMowing
