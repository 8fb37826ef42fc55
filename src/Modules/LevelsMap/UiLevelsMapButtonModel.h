#pragma once
// The HUD's map button, a single service: a click opens the map for browsing, except during a
// screen fade and while the player stands in the zone that sells the next restaurant.
#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiLevelsMapButtonModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiLevelsMapButtonModel>& Container();

    engine::Ref<Progression::ProgressionNode> _node;
    ::Core::MVVM::ObservableCommand<> Clicked;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(::Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClicked();
};

}  // namespace Modules::LevelsMap
