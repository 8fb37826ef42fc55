#include "Modules/LevelsMap/LevelsMapModel.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelsMapModel, "LevelsMapModel");
ENGINE_REGISTER_COMPONENT(Modules::LevelsMap::LevelMapPartModel, "LevelMapPartModel");

namespace Modules::LevelsMap {

void LevelMapPartModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_progressionNode", _progressionNode);
    v.Field("_cafeData", _cafeData);
}

::Core::DependencyManagement::SingleContainer<LevelsMapModel>& LevelsMapModel::Container() {
    return ::Core::DependencyManagement::ZelLocator::Single<LevelsMapModel>();
}

Looting::LootableDefinition* LevelsMapModel::CurrentCurrency() const {
    const LevelMapPartModel* part = CurrentLevelPart.Value().Get();
    const LevelsMap::CafeData* cafe = part ? part->CafeData() : nullptr;
    return cafe ? cafe->GetCurrencyDefinition() : nullptr;
}

}  // namespace Modules::LevelsMap
