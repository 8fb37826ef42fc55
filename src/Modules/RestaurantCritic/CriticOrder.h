#pragma once
// One order of a critic's visit: its product lines (fixed at creation), its title, whether
// every line is complete and the stars it earned. Completed fires when the last line completes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/RestaurantCritic/OrderProductData.h"

namespace Modules::RestaurantCritic {

class CriticOrder {
public:
    explicit CriticOrder(std::vector<std::shared_ptr<OrderProductData>> products);
    ~CriticOrder() { Dispose(); }
    CriticOrder(const CriticOrder&) = delete;
    CriticOrder& operator=(const CriticOrder&) = delete;

    const std::vector<std::shared_ptr<OrderProductData>>& ProductsData() const { return _products; }

    ::Core::MVVM::ObservableData<bool> IsCompleted{false};
    ::Core::MVVM::ObservableCommand<> Completed;
    ::Core::MVVM::ObservableData<std::string> Title;
    ::Core::MVVM::ObservableData<int32_t> Rating{0};

    // Listens to every line's Completed.
    void Init();
    // Stops listening and disposes the lines; the order and its lines stay readable.
    void Dispose();

private:
    void OnProductCompleted();

    std::vector<std::shared_ptr<OrderProductData>> _products;
    bool _subscribed = false;
};

}  // namespace Modules::RestaurantCritic
