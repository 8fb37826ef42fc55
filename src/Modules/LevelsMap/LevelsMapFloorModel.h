#pragma once
// One floor (page) of the map: its plots in level order. It stands active only while one of
// them is unlocked.
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Core/MVVM/AViewModel.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class LevelsMapFloorModel : public ::Core::MVVM::AViewModel {
public:
    std::vector<engine::Ref<LevelMapPartModel>> _parts;
    glm::vec3 DefaultPosition{0.0f};

    void Fields(engine::FieldVisitor& v) override;

    const std::vector<engine::Ref<LevelMapPartModel>>& PartModels() const { return _parts; }
    bool IsAnyPartUnlocked() const { return UnlockedPartsCount() > 0; }
    bool IsAllPartsUnlocked() const { return UnlockedPartsCount() == static_cast<int32_t>(_parts.size()); }
    int32_t UnlockedPartsCount() const;

    void Initialize();
};

}  // namespace Modules::LevelsMap
