#pragma once
// Owns the new-content popup's template and its single live copy, made on first use.
#include "Core/DependencyManagement/GlobalServiceDefinition.h"
#include "Modules/PopupNewProduct/PopupNewContentInfo.h"
#include "Modules/PopupNewProduct/VMPopupNewContent.h"

namespace Modules::PopupNewProduct {

class PopupNewContentDefinition : public Core::DependencyManagement::GlobalServiceDefinition<VMPopupNewContent> {
public:
    void Show(const PopupNewContentInfo& info) { Instance().Show(info); }
    void Hide() { Instance().Hide(); }
};

}  // namespace Modules::PopupNewProduct
