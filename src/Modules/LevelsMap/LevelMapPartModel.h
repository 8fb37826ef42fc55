#pragma once
// One plot of the level map: the restaurant it stands for and the node that unlocks it.
#include "Core/MVVM/AViewModel.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class LevelMapPartModel : public ::Core::MVVM::AViewModel {
public:
    engine::Ref<Progression::ProgressionNode> _progressionNode;
    engine::Ref<LevelsMap::CafeData> _cafeData;

    void Fields(engine::FieldVisitor& v) override;

    Progression::ProgressionNode* Node() const { return _progressionNode.Get(); }
    LevelsMap::CafeData* CafeData() const { return _cafeData.Get(); }
};

}  // namespace Modules::LevelsMap
