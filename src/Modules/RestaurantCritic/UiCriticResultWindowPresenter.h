#pragma once
// Fills the result window from the leaving critic as it opens, and marks a successful visit.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticResultWindowView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class UiCriticResultWindowPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticResultWindowModel> _model;
    engine::Ref<UiCriticResultWindowView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnVisible(const bool& visible);

    engine::Ref<UiCriticResultWindowModel> _listened;
};

}  // namespace Modules::RestaurantCritic
