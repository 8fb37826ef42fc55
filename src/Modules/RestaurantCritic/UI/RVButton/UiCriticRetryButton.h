#pragma once
// The rewarded retry beside the invitation button: a press shows an advert; when it pays, the
// invitation's cooldown is reset and, when an invitation is possible then, the critic comes.
// The payment is bound to this button: one retry per press, none once the button is gone.
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "engine/FieldVisitor.h"

namespace Modules::RestaurantCritic::UI::RVButton {

class UiCriticRetryButton : public ::Core::MVVM::AViewModel {
public:
    std::string _placementId;

    ::Core::MVVM::ObservableCommand<> Clicked;

    void Fields(engine::FieldVisitor& v) override {
        AViewModel::Fields(v);
        v.Field("_placementId", _placementId);
    }
    void Properties(::Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("Clicked", Clicked);
    }
    void Awake() override;
    void OnDestroy() override;

    void OnClicked();
    void OnRewarded(const std::string& impression);

private:
    bool _pending = false;
};

}  // namespace Modules::RestaurantCritic::UI::RVButton
