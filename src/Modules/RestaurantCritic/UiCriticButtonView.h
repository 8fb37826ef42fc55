/*
 * Switches the button between two looks and writes its timer text. UpdateView picks the look,
 * UpdateRechargingText changes only the text, and Show and Hide toggle the whole object without
 * touching the look chosen before.
 */
#pragma once
// The invitation button's looks: the invitation, or the cooldown with its remaining time.
#include <string>

#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/UI/Text.h"

namespace Modules::RestaurantCritic {

class UiCriticButtonView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::GameObject> _timerRoot;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::GameObject> _onDefault;
    engine::Ref<engine::GameObject> _onCooldown;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("_timerRoot", _timerRoot);
        v.Field("_timerText", _timerText);
        v.Field("_onDefault", _onDefault);
        v.Field("_onCooldown", _onCooldown);
    }

    // The two looks are kept opposite: true turns _onDefault off and both _onCooldown and
    // _timerRoot on. Each reference is tested by itself, so an unset one is skipped and the others
    // still switch.
    void UpdateView(bool inCooldown) {
        if (engine::GameObject* o = _onDefault.Get()) o->SetActive(!inCooldown);
        if (engine::GameObject* o = _onCooldown.Get()) o->SetActive(inCooldown);
        if (engine::GameObject* o = _timerRoot.Get()) o->SetActive(inCooldown);
    }
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
    void UpdateRechargingText(std::string text) {
        if (engine::Text* t = _timerText.Get()) t->SetText(std::move(text));
    }
};

}  // namespace Modules::RestaurantCritic
