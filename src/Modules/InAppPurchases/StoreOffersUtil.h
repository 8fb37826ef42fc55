#pragma once
// Showing store offers. ShowCount counts the offers shown through ShowOffer in this run (kept by
// the offers container, which lives with the global services); PopupModels is the set of live
// offer popups.
#include "Core/DependencyManagement/EntitySet.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/InAppPurchases/StoreOfferDefinition.h"

namespace Modules::InAppPurchases {

class UiStoreOffersPopupModel;

class StoreOffersUtil {
public:
    StoreOffersUtil() = delete;

    static int32_t ShowCount();
    static Core::DependencyManagement::EntitySet<UiStoreOffersPopupModel>& PopupModels();

    // Shows the offer when its product can be offered; the test's answer.
    static bool TryShowOffer(StoreOfferDefinition& offer);
    // The offer's live popup (or a new one from its template at the scene root), shown.
    static void ShowOffer(StoreOfferDefinition& offer);
    // The same without counting (the HUD button reopening an offer).
    static UiStoreOffersPopupModel* OpenPopup(StoreOfferDefinition& offer);
};

}  // namespace Modules::InAppPurchases
