#pragma once
// The level map, a single service: which plot (restaurant) is being played.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/LevelMapPartModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class LevelsMapModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<LevelsMapModel>& Container();

    ::Core::MVVM::ObservableData<engine::Ref<LevelMapPartModel>> CurrentLevelPart;

    void Awake() override { Container().Attach(this); }
    void OnDestroy() override { Container().Detach(this); }

    // The current restaurant's currency, or none without a current plot, restaurant or row.
    Looting::LootableDefinition* CurrentCurrency() const;
};

}  // namespace Modules::LevelsMap
