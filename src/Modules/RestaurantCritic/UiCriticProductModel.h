#pragma once
// One row of the order bubble: the order line it shows.
#include <memory>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/RestaurantCritic/OrderProductData.h"

namespace Modules::RestaurantCritic {

class UiCriticProductModel : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<std::shared_ptr<OrderProductData>> Data;
};

}  // namespace Modules::RestaurantCritic
