/*
 * Connects the HUD timer's model to its view, with one handler for each of the critic, the label
 * and the visibility.
 */
#pragma once
// The HUD timer follows the service's critic: its face, its label and whether it shows.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/UiCriticTimerModel.h"
#include "Modules/RestaurantCritic/UiCriticTimerView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

// A forward declaration is enough for the Ref member below; code that uses the service itself
// needs its full header.
class ServiceRestaurantCritic;

class UiCriticTimerPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticTimerModel> _model;
    engine::Ref<UiCriticTimerView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Start() override;
    void OnDestroy() override;

private:
    // The three handlers take their values by const reference, matching the types of the model's
    // Critic, AwaitingTimeText and Visible.
    void OnCritic(const engine::Ref<CriticModel>& critic);
    void OnText(const std::string& text);
    void OnVisible(const bool& visible);

    engine::Ref<ServiceRestaurantCritic> _service;
    // Held apart from _model, which is public and can be reassigned, and not visited by Fields.
    engine::Ref<UiCriticTimerModel> _listened;
};

}  // namespace Modules::RestaurantCritic
