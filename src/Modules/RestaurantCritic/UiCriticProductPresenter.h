#pragma once
// Shows a bubble row's line as its icon and "x" + the count still missing; the row hides once
// nothing is missing.
#include <memory>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/UiCriticProductModel.h"
#include "Modules/RestaurantCritic/UiCriticProductView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class UiCriticProductPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticProductModel> _model;
    engine::Ref<UiCriticProductView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnData(const std::shared_ptr<OrderProductData>& data);
    void OnRequiredCount(const int32_t& count);

    engine::Ref<UiCriticProductModel> _listened;
    std::shared_ptr<OrderProductData> _installedData;
};

}  // namespace Modules::RestaurantCritic
