#pragma once
// One screen card over a plot of the browsed map: its restaurant and the transform it follows.
// A click (outside a fade) opens the restaurant window for it, unless the restaurant is locked.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/LevelsMap/CafeData.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Modules::LevelsMap {

class UiCafeDataModel : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<engine::Ref<CafeData>> CurrentData;
    ::Core::MVVM::ObservableCommand<> Clicked;
    engine::Ref<engine::Transform> Target;

    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClicked();
};

}  // namespace Modules::LevelsMap
