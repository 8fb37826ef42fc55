#include "Modules/RestaurantCritic/CriticOrder.h"

#include <algorithm>

namespace Modules::RestaurantCritic {

OrderProductData::OrderProductData(Stacking::Core::StackableDefinition* definition, int32_t requiredCount)
    : RequiredCount(requiredCount), _definition(definition), _defaultRequiredCount(requiredCount) {
    RequiredCount.AddListener<&OrderProductData::OnRequiredCount>(this);
}

void OrderProductData::OnRequiredCount(const int32_t& count) {
    IsCompleted.SetValue(count <= 0);
    if (IsCompleted.Value() && !_completedCommandEmitted) {
        _completedCommandEmitted = true;
        Completed.Emit();
    }
}

void OrderProductData::Dispose() {
    if (_disposed) return;
    _disposed = true;
    RequiredCount.RemoveListener<&OrderProductData::OnRequiredCount>(this);
}

CriticOrder::CriticOrder(std::vector<std::shared_ptr<OrderProductData>> products) : _products(std::move(products)) {}

void CriticOrder::Init() {
    if (_subscribed) return;
    _subscribed = true;
    for (const auto& product : _products) product->Completed.AddListener<&CriticOrder::OnProductCompleted>(this);
}

void CriticOrder::OnProductCompleted() {
    const bool all = std::ranges::all_of(_products, [](const auto& p) { return p->IsCompleted.Value(); });
    IsCompleted.SetValue(all);
    if (all) Completed.Emit();
}

void CriticOrder::Dispose() {
    if (_subscribed) {
        _subscribed = false;
        for (const auto& product : _products) product->Completed.RemoveListener<&CriticOrder::OnProductCompleted>(this);
    }
    for (const auto& product : _products) product->Dispose();
}

}  // namespace Modules::RestaurantCritic
