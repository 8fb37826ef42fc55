/*
 * Tracks how far an order is done by passing completion upwards. A change of a line's
 * RequiredCount updates that line's IsCompleted, the line's Completed signal reaches the order,
 * and the order checks all its lines. Init connects the order to its lines and Dispose cuts both
 * links. Recycle and Reuse let orders and lines serve again without new allocations.
 */
#include "Modules/RestaurantCritic/CriticOrder.h"

#include <algorithm>

namespace Modules::RestaurantCritic {

OrderProductData::OrderProductData(Stacking::Core::StackableDefinition* definition, int32_t requiredCount)
    : RequiredCount(requiredCount), _definition(definition), _defaultRequiredCount(requiredCount) {
    RequiredCount.AddListener<&OrderProductData::OnRequiredCount>(this);
}

// IsCompleted follows the count both ways, but Completed fires once per use: 2, 1, 0 fires at 0,
// and a later 1, 0 does not fire again.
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

void OrderProductData::Reuse(Stacking::Core::StackableDefinition* definition, int32_t requiredCount) {
    // The listener is off while the new values are written, so they cannot trigger a completion,
    // and the line ends up with exactly one listener.
    Dispose();
    _definition.Reset(definition);
    _defaultRequiredCount = requiredCount;
    _completedCommandEmitted = false;
    IsCompleted.SetValue(false);
    RequiredCount.SetValue(requiredCount);
    _disposed = false;
    RequiredCount.AddListener<&OrderProductData::OnRequiredCount>(this);  // as the constructor does
}

CriticOrder::CriticOrder(std::vector<std::shared_ptr<OrderProductData>> products) : _products(std::move(products)) {}

std::shared_ptr<CriticOrder> CriticOrder::WithRoom(size_t lines) {
    auto order = std::make_shared<CriticOrder>(std::vector<std::shared_ptr<OrderProductData>>());
    order->_products.reserve(lines);
    return order;
}

void CriticOrder::Recycle(std::vector<std::shared_ptr<OrderProductData>>& spares) {
    Dispose();
    // A use count of 1 means only this order holds the line. A line held elsewhere is merely
    // dropped, since reusing it would change it under its other holder.
    for (std::shared_ptr<OrderProductData>& line : _products)
        if (line.use_count() == 1) spares.push_back(std::move(line));
    _products.clear();
    IsCompleted.SetValue(false);
    Title.SetValue(std::string());
    Rating.SetValue(0);
}

// Lines must be in place before this call: one added later would not be listened to.
void CriticOrder::Init() {
    if (_subscribed) return;
    _subscribed = true;
    for (const auto& product : _products) product->Completed.AddListener<&CriticOrder::OnProductCompleted>(this);
}

void CriticOrder::OnProductCompleted() {
    const bool all = std::ranges::all_of(_products, [](const auto& p) { return p->IsCompleted.Value(); });
    // Set before Completed fires, so its listeners already read the order as complete.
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
