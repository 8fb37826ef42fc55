/*
 * Draws only what it is handed: the presenter passes icon and text to UpdateView, and a part whose
 * reference is empty is skipped.
 */
#pragma once
// A HUD offer button's icon and text.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::InAppPurchases {

class StoreOfferButtonView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;

    void Fields(engine::FieldVisitor& v) override;
    void UpdateView(engine::Sprite* icon, const std::string& text);
};

}  // namespace Modules::InAppPurchases
