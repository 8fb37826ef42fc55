#pragma once
// The seated critic: after a pause it creates every order of the visit, then presents them one
// at a time, counts each order's time down, rates a completed order by the share of its time
// left, eats, and goes on to the next; the last completion or a countdown that runs out ends
// the visit.
#include <cstdint>
#include <vector>

#include "Modules/RestaurantCritic/CriticModel.h"
#include "engine/State.h"

namespace Modules::RestaurantCritic::States {

class OrderPendingState : public engine::State<CriticModel> {
public:
    enum class SubState : int32_t { Delay = 0, CreateOrders = 1, ChangeOrder = 2, AwaitingOrder = 3, Eating = 4 };
    static constexpr float LerpViewPositionAndRotationSpeed = 10.0f;

    explicit OrderPendingState(CriticModel& critic);

    void OnEnter() override;
    void OnRun() override;
    void OnExit() override;

    SubState CurrentSubState() const { return _subState; }
    // Makes the visit's orders from the critic's level (the order creation step).
    void CreateOrders();

private:
    void RunSubState(float dt);
    void PresentNextOrder();
    void OnOrderCompleted();
    void Unsubscribe();
    CriticOrderPtr TakeOrder(size_t lines);
    std::shared_ptr<OrderProductData> TakeLine(Stacking::Core::StackableDefinition* type, int32_t requiredCount);
    void KeepSpares();

    float _orderDelay;
    float _changeOrderDuration;
    float _eatingDuration;
    CriticOrderList _orders;
    CriticOrderList _subscribed;
    // Earlier visits' orders and lines, reused once nothing else (a window, a bubble row) holds
    // them, so a pooled critic's visit makes none; the lists keep their room.
    CriticOrderList _spareOrders;
    std::vector<std::shared_ptr<OrderProductData>> _spareLines;
    std::vector<Stacking::Core::StackableDefinition*> _candidates;
    std::vector<Stacking::Core::StackableDefinition*> _draw;
    SubState _subState = SubState::Delay;
    float _elapsedTime = 0.0f;
};

}  // namespace Modules::RestaurantCritic::States
