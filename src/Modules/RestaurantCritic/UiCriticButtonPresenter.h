#pragma once
// The invitation button's rule: shown for the loaded restaurant's own window while the feature
// is unlocked, no visit runs and the restaurant is below the critic's last level (the tutorial
// forces it); the retry shows beside it during the cooldown. Without a service the button
// hides and a press does nothing.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/LevelsMap/CafeData.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/RestaurantCritic/UiCriticButtonModel.h"
#include "Modules/RestaurantCritic/UiCriticButtonView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::LevelsMap {
class UiCafeWindowModel;
}

namespace Modules::RestaurantCritic {

class ServiceRestaurantCritic;

class UiCriticButtonPresenter : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticButtonModel> _model;
    engine::Ref<UiCriticButtonView> _view;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_model", _model);
        v.Field("_view", _view);
    }
    void Start() override;
    void OnDestroy() override;

    // The visibility rule (also run by Touch and by every change it follows).
    void UpdateVisibility();

private:
    void OnService(const engine::Ref<ServiceRestaurantCritic>& service);
    void OnVisible(const bool& visible);
    void OnRemainingText(const std::string& text);
    void OnClicked();
    void OnCafeData(const engine::Ref<LevelsMap::CafeData>& cafe);
    void OnBool(const bool&) { UpdateVisibility(); }
    void OnInt(const int32_t&) { UpdateVisibility(); }
    void OnCritic(const engine::Ref<CriticModel>&) { UpdateVisibility(); }
    void OnInCooldown(const bool& inCooldown);
    void OnDefinitionCooldown(const bool&) { UpdateRetry(); }
    void UpdateRetry();
    void UnsubscribeService();

    engine::Ref<UiCriticButtonModel> _listened;
    engine::Ref<LevelsMap::UiCafeWindowModel> _cafeWindow;
    engine::Ref<ServiceRestaurantCritic> _currentService;
};

}  // namespace Modules::RestaurantCritic
