#pragma once
// Writes the invitation's remaining cooldown into the button model's label while the button
// shows, on every cooldown tick and when the button appears.
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/RechargeableActions/RechargeableActionDefinition.h"
#include "Modules/RestaurantCritic/UiCriticButtonModel.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class ServiceRestaurantCritic;

class CriticRechargingTimeOutput : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiCriticButtonModel> _criticButtonModel;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_criticButtonModel", _criticButtonModel);
    }
    void Start() override;
    void OnDestroy() override;

private:
    void OnVisible(const bool& visible);
    void OnService(const engine::Ref<ServiceRestaurantCritic>& service);
    void OnTick(const float& remaining);
    void Write(float remaining);

    engine::Ref<UiCriticButtonModel> _listened;
    engine::Ref<RechargeableActions::RechargeableActionDefinition> _definition;
};

}  // namespace Modules::RestaurantCritic
