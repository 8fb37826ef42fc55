#pragma once
// Fills the popup with the new restaurant; its button closes the map and loads the level the
// unlock stored as current.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/UiNewCafePopupModel.h"
#include "Modules/LevelsMap/UiNewCafePopupView.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {

class UiNewCafePopupPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiNewCafePopupModel> _model;
    engine::Ref<UiNewCafePopupView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void OnCurrentData(const engine::Ref<CafeData>& cafe);
    void OnButton();

private:
    engine::Ref<UiNewCafePopupModel> _listenedModel;
    engine::Ref<UiNewCafePopupView> _listenedView;
};

}  // namespace Modules::LevelsMap
