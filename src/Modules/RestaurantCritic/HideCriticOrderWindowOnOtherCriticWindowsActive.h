/*
 * A scene component whose one serialized field is _viewModel. The result and reward windows'
 * models are private references that Fields does not visit, so they are never loaded from content.
 * Both types are only forward declared, so code using their members must include their headers.
 */
#pragma once
// Closes the order window whenever the result or the reward window is shown.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/UiCriticWindowViewModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class UiCriticResultWindowModel;
class UiCriticRewardWindowModel;

class HideCriticOrderWindowOnOtherCriticWindowsActive : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticWindowViewModel> _viewModel;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_viewModel", _viewModel);
    }
    void Start() override;
    void OnDestroy() override;

private:
    void OnVisible(const bool&);

    engine::Ref<UiCriticResultWindowModel> _result;
    engine::Ref<UiCriticRewardWindowModel> _reward;
};

}  // namespace Modules::RestaurantCritic
