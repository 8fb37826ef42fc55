/*
 * Drives the new-content popup: Show makes it visible and replaces the last icon and text, and the
 * close command runs OnClose, which hides it, from Awake until OnDestroy.
 */
#include "Modules/PopupNewProduct/VMPopupNewContent.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::PopupNewProduct::VMPopupNewContent, "VMPopupNewContent");

namespace Modules::PopupNewProduct {

void VMPopupNewContent::Awake() { BtnClose.AddListener<&VMPopupNewContent::OnClose>(this); }

void VMPopupNewContent::OnDestroy() { BtnClose.RemoveListener<&VMPopupNewContent::OnClose>(this); }

void VMPopupNewContent::Show(const PopupNewContentInfo& info) {
    Visible.SetValue(true);
    Icon.SetValue(info.icon);
    Label.SetValue(info.label);
}

void VMPopupNewContent::Hide() { Visible.SetValue(false); }

}  // namespace Modules::PopupNewProduct
