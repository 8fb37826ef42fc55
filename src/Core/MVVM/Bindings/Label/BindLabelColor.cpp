/*
 * Writes each bound colour, alpha included, to the object's Text; the lookup adds none, hence the
 * null test before the write.
 */
#include "Core/MVVM/Bindings/Label/BindLabelColor.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/Text.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::Label::BindLabelColor, "BindLabelColor");

namespace Core::MVVM::Bindings::Label {

void BindLabelColor::OnValue(const glm::vec4& value) {
    if (engine::Text* label = ResolveComponent<engine::Text>(false)) label->color = value;
}

}  // namespace Core::MVVM::Bindings::Label
