/*
 * Groups the authored fields of an offer with read-only accessors. The texts are stored in
 * localisable form and resolved through Localized at each call; no result is cached, so a caller
 * that keeps a returned string keeps the text of that moment.
 */
#pragma once
// What the purchase popup offers: one product, its icon and three texts (localised when read).
#include <string>

#include "Modules/InAppPurchases/ProductDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::InAppPurchases {

struct PurchasePopupData {
    engine::Ref<ProductDefinition> Definition;
    engine::Ref<engine::Sprite> _icon;
    engine::LocalizedString _popupTitle;
    engine::LocalizedString _purchaseTitle;
    engine::LocalizedString _purchaseDescription;

    engine::Sprite* Icon() const { return _icon.Get(); }
    // An unauthored text reads as empty.
    std::string PopupTitle() const { return Localized(_popupTitle); }
    std::string PurchaseTitle() const { return Localized(_purchaseTitle); }
    std::string PurchaseDescription() const { return Localized(_purchaseDescription); }
    // The emptiness check comes first, so GetLocalizedString is not called on a text without
    // content.
    static std::string Localized(const engine::LocalizedString& text) {
        return text.IsEmpty() ? std::string() : text.GetLocalizedString();
    }

    void Fields(engine::FieldVisitor& v) {
        v.Field("Definition", Definition);
        v.Field("_icon", _icon);
        v.Field("_popupTitle", _popupTitle);
        v.Field("_purchaseTitle", _purchaseTitle);
        v.Field("_purchaseDescription", _purchaseDescription);
    }
};

}  // namespace Modules::InAppPurchases
