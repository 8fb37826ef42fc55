/*
 * Drives the `ignoreLayout` flag of a LayoutElement from a bound bool.
 */
#include "Core/MVVM/Bindings/BindLayoutElementExclude.h"

#include "engine/TypeRegistry.h"
#include "engine/UI/LayoutElement.h"

ENGINE_REGISTER_COMPONENT(Core::MVVM::Bindings::BindLayoutElementExclude, "BindLayoutElementExclude");

namespace Core::MVVM::Bindings {

void BindLayoutElementExclude::Fields(engine::FieldVisitor& v) {
    ABindingData<bool>::Fields(v);
    v.Field("invert", invert);
}

void BindLayoutElementExclude::OnValue(const bool& value) {
    // On bools `!=` is an exclusive or: with `invert` false, true excludes; with `invert` true,
    // false excludes.
    ResolveComponent<engine::LayoutElement>(true)->ignoreLayout = value != invert;
}

}  // namespace Core::MVVM::Bindings
