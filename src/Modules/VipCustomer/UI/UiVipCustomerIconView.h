#pragma once
// The HUD icon's picture and time text; Show and Hide switch its own object.
#include <string>

#include "engine/Behaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::VipCustomer::UI {

class UiVipCustomerIconView : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _awaitingTimeOutput;

    void Fields(engine::FieldVisitor& v) override {
        engine::Behaviour::Fields(v);
        v.Field("_icon", _icon);
        v.Field("_awaitingTimeOutput", _awaitingTimeOutput);
    }

    void UpdateIcon(engine::Sprite* sprite);
    void UpdateAwaitingTime(const std::string& text);
    void Show();
    void Hide();
};

}  // namespace Modules::VipCustomer::UI
