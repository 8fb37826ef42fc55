#pragma once
// Shows the reward window's data: old and new level, "+{0}%" income, pictures, the new level's
// stars and the reward; closing it closes the level map.
#include <optional>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowModel.h"
#include "Modules/RestaurantCritic/UiCriticRewardWindowView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class UiCriticRewardWindowPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticRewardWindowModel> _model;
    engine::Ref<UiCriticRewardWindowView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnData(const std::optional<CriticRewardData>& data);
    void OnClose();

    engine::Ref<UiCriticRewardWindowModel> _listened;
};

}  // namespace Modules::RestaurantCritic
