#pragma once
// One row of the result window.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/RestaurantCritic/OrderResultData.h"

namespace Modules::RestaurantCritic {

class UiOrderResultModel : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<OrderResultData> Data;
};

}  // namespace Modules::RestaurantCritic
