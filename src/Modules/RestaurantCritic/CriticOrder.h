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
    // An order of no lines yet, with room for `lines` (AddLine, then Init).
    static std::shared_ptr<CriticOrder> WithRoom(size_t lines);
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

    // Reuse by its owner when nothing else holds it: Recycle makes it as new with no lines,
    // handing the lines nothing else holds to `spares`; AddLine adds one before Init.
    void Recycle(std::vector<std::shared_ptr<OrderProductData>>& spares);
    void AddLine(std::shared_ptr<OrderProductData> line) { _products.push_back(std::move(line)); }

private:
    void OnProductCompleted();

    std::vector<std::shared_ptr<OrderProductData>> _products;
    bool _subscribed = false;
};

}  // namespace Modules::RestaurantCritic
