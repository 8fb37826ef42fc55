#pragma once
// How a store offer shows on the HUD once its popup was closed: whether it may, its icon and text.
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Localization/LocalizedString.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::InAppPurchases {

class OfferButtonData {
public:
    bool _isEnabled = true;
    engine::Ref<engine::Sprite> _icon;
    engine::LocalizedString _text;

    bool IsEnabled() const { return _isEnabled; }
    engine::Sprite* Icon() const { return _icon.Get(); }
    std::string Text() const { return _text.GetLocalizedString(); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_isEnabled", _isEnabled);
        v.Field("_icon", _icon);
        v.Field("_text", _text);
    }
};

}  // namespace Modules::InAppPurchases
