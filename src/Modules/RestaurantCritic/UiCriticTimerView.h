/*
 * Writes the timer's face and label, and shows or hides it as a whole. Visibility acts on _root if
 * there is one, otherwise on the object this component sits on.
 */
#pragma once
// The HUD timer's face and label.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiCriticTimerView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _timerOutput;
    engine::Ref<engine::GameObject> _root;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_icon", _icon);
        v.Field("_timerOutput", _timerOutput);
        v.Field("_root", _root);
    }
    // A null sprite is still applied and takes the place of the former one; only an unset _icon is
    // skipped.
    void UpdateIcon(engine::Sprite* sprite) {
        if (engine::Image* i = _icon.Get()) i->sprite.Reset(sprite);
    }
    void UpdateTimerText(std::string text) {
        if (engine::Text* t = _timerOutput.Get()) t->SetText(std::move(text));
    }
    void Show() { Root().SetActive(true); }
    void Hide() { Root().SetActive(false); }

private:
    // _root is optional. The fallback to the view's own object means Show and Hide have something
    // to toggle even when it is unset, and an empty reference is not dereferenced.
    engine::GameObject& Root() { return _root ? *_root.Get() : gameObject(); }
};

}  // namespace Modules::RestaurantCritic
