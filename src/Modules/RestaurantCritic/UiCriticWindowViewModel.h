#pragma once
// The order window (a single service): the order being served, the visit's reward and the
// order's countdown. It follows the service's critic and closes when the critic goes.
#include <cstdint>
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RestaurantCritic {

class ServiceRestaurantCritic;

class UiCriticWindowViewModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCriticWindowViewModel>& Container();

    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<CriticOrderPtr> Order;
    ::Core::MVVM::ObservableData<int32_t> RewardAmount{0};
    ::Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> RewardIcon;
    ::Core::MVVM::ObservableData<std::string> TimerLabel;
    ::Core::MVVM::ObservableCommand<> Close;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("RewardAmount", RewardAmount);
        v.Property("TimerLabel", TimerLabel);
        v.Property("Close", Close);
    }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClose() { Visible.SetValue(false); }
    void OnCritic(const engine::Ref<CriticModel>& critic);
    void OnCurrentOrder(const CriticOrderPtr& order) {
        if (!_leaving) Order.SetValue(order);
    }
    // The critic's lists are left at its next change: removing a listener from the command
    // being emitted would copy the command's list.
    void OnLeavingStarted() { _leaving = true; }
    void OnTimerText(const std::string& text) { TimerLabel.SetValue(text); }
    void UnsubscribeCritic();

    engine::Ref<ServiceRestaurantCritic> _service;
    engine::Ref<CriticModel> _critic;
    bool _timerSubscribed = false;
    bool _leaving = false;  // the followed critic stood up: its orders are no longer shown
};

}  // namespace Modules::RestaurantCritic
