/*
 * Holds one button's offer and its click as observables, with no logic of its own:
 * StoreOfferButtonsModel sets CurrentData right after creating the button, and the presenter
 * listens to both and does the work.
 */
#pragma once
// A HUD button that reopens one store offer.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"
#include "engine/Object.h"

namespace Modules::InAppPurchases {

class StoreOfferButtonModel : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableData<engine::Ref<StoreOfferDefinition>> CurrentData;
    Core::MVVM::ObservableCommand<> Clicked;

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("CurrentData", CurrentData);
        v.Property("Clicked", Clicked);
    }
};

}  // namespace Modules::InAppPurchases
