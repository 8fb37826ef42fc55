#pragma once
// What the new-content popup shows: an icon and a text (authored inside each invoker).
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::PopupNewProduct {

struct PopupNewContentInfo {
    engine::Ref<engine::Sprite> icon;
    std::string label;

    void Fields(engine::FieldVisitor& v) {
        v.Field("icon", icon);
        v.Field("label", label);
    }
};

}  // namespace Modules::PopupNewProduct
