#pragma once
// One bar of the order window: an order line's item, how many were delivered of how many, and
// the eased fill. Its label reads "delivered/asked", for example 1/2.
#include <cstdint>
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::RestaurantCritic {

class UiProductProgressBar : public ::Core::MVVM::AViewModel {
public:
    ::Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    ::Core::MVVM::ObservableData<float> CurrentFillAmount{0.0f};
    ::Core::MVVM::ObservableData<int32_t> Progress{0};
    ::Core::MVVM::ObservableData<int32_t> MaxValue{0};
    ::Core::MVVM::ObservableData<bool> IsCheckActive{false};
    ::Core::MVVM::ObservableData<std::string> ProgressLabel;

    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("CurrentFillAmount", CurrentFillAmount);
        v.Property("Progress", Progress);
        v.Property("MaxValue", MaxValue);
        v.Property("IsCheckActive", IsCheckActive);
        v.Property("ProgressLabel", ProgressLabel);
    }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCount(const int32_t&) { ProgressLabel.SetValue(std::to_string(Progress.Value()) + "/" + std::to_string(MaxValue.Value())); }
};

}  // namespace Modules::RestaurantCritic
