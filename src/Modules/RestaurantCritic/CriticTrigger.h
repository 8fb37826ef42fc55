#pragma once
// A critic table's zone: while the player stands in it and the current critic takes items, one
// matching item every `_dropProductsDelay` seconds goes from the player's stack onto the
// critic's table and off its order. Only the player's own signals count (a helper player in the
// zone never drains the player's stack); the critic is served wherever it sits.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "Modules/TriggerSystem/SignalTrigger.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

class ServiceRestaurantCritic;

class CriticTrigger : public ::Core::MVVM::AViewModel {
public:
    float _dropProductsDelay = 0.2f;

    ::Core::MVVM::ObservableCommand<TriggerSystem::SignalTrigger> ChannelTrigger;

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_dropProductsDelay", _dropProductsDelay);
    }
    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("ChannelTrigger", ChannelTrigger);
    }
    void Start() override;
    void OnDestroy() override;

    bool IsActive() const { return _isActive; }
    // Serves one item of the current critic's order from the player's stack, if one matches.
    void ServeOne();

private:
    void OnTrigger(const TriggerSystem::SignalTrigger& signal);
    void OnCritic(const engine::Ref<CriticModel>& critic);
    void OnCanGetProducts(const bool& value) { _isActive = value; }

    engine::Ref<ServiceRestaurantCritic> _service;
    engine::Ref<CriticModel> _currentCritic;
    float _timer = 0.0f;
    bool _isActive = false;
};

}  // namespace Modules::RestaurantCritic
