/*
 * Puts a picture and a text into one row. UpdateView sets both; UpdateText and UpdateIcon each
 * change one and leave the other as it is.
 */
#pragma once
// A bubble row's picture and count text.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiCriticProductView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _text;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_icon", _icon);
        v.Field("_text", _text);
    }
    void UpdateView(engine::Sprite* sprite, std::string text) {
        UpdateIcon(sprite);
        UpdateText(std::move(text));
    }
    void UpdateText(std::string text) {
        if (engine::Text* t = _text.Get()) t->SetText(std::move(text));
    }
    // A null sprite is not filtered out: it goes to Reset and replaces the sprite held before.
    // Only a missing _icon skips the change.
    void UpdateIcon(engine::Sprite* sprite) {
        if (engine::Image* i = _icon.Get()) i->sprite.Reset(sprite);
    }
};

}  // namespace Modules::RestaurantCritic
