#pragma once
// Shows a result row: title, stars, "/" + required, the bar of stars against required (empty
// when nothing is required), the check or uncheck, and the first item's icon.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/UiOrderResultModel.h"
#include "Modules/RestaurantCritic/UiOrderResultView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class UiOrderResultPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiOrderResultModel> _model;
    engine::Ref<UiOrderResultView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnData(const OrderResultData& data);

    engine::Ref<UiOrderResultModel> _listened;
};

}  // namespace Modules::RestaurantCritic
