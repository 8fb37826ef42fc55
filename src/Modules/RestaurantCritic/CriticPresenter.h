#pragma once
// Drives the bubble from the critic: each presented order rebuilds and grows the bubble, and
// once it has grown in the table may take items, but only while that order is still the
// critic's incomplete current order. A completed order or a critic standing up shrinks it and
// takes the order's guide pointer away.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/CriticView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Modules::RestaurantCritic {

class CriticPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<CriticModel> _model;
    engine::Ref<CriticView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrentOrder(const CriticOrderPtr& order);
    void OnOrderEnded();
    engine::Task<> PresentOrder(CriticOrderPtr order);

    engine::Ref<CriticModel> _listened;
};

}  // namespace Modules::RestaurantCritic
