/*
 * Holds the state and commands through which the invitation button is driven, without deciding
 * anything itself: the presenter works out the visibility and writes it here, and presses come in
 * as commands. The shared container lets other code reach the one model without a scene reference.
 */
#pragma once
// The invitation button of the restaurant window (a single service). The critic service and
// this model find each other in either order: whichever wakes later connects them.
#include <string>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/RestaurantCritic/UI/RVButton/UiCriticRetryButton.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::RestaurantCritic {

// Declared only, since this header just holds a reference to it; code that uses the service's
// members must include its header.
class ServiceRestaurantCritic;

class UiCriticButtonModel : public ::Core::MVVM::AViewModel {
public:
    static ::Core::DependencyManagement::SingleContainer<UiCriticButtonModel>& Container();

    engine::Ref<UI::RVButton::UiCriticRetryButton> _retryButton;

    ::Core::MVVM::ObservableData<engine::Ref<ServiceRestaurantCritic>> Service;
    ::Core::MVVM::ObservableData<bool> Visible{false};
    ::Core::MVVM::ObservableData<std::string> RemainingTimeText;
    ::Core::MVVM::ObservableCommand<> Touch;
    ::Core::MVVM::ObservableCommand<> Clicked;

    UI::RVButton::UiCriticRetryButton* RetryButton() const { return _retryButton.Get(); }

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_retryButton", _retryButton);
    }
    // Service is not published here, so bindings by name can't reach it; code uses the member
    // directly.
    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Visible", Visible);
        v.Property("RemainingTimeText", RemainingTimeText);
        v.Property("Touch", Touch);
        v.Property("Clicked", Clicked);
    }
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Modules::RestaurantCritic
