/*
 * Passes the component's own content to the popup definition each time the bound command fires.
 */
#include "Modules/PopupNewProduct/BindPopupNewContentInvoker.h"

#include "engine/Log.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::PopupNewProduct::BindPopupNewContentInvoker, "BindPopupNewContentInvoker");

namespace Modules::PopupNewProduct {

void BindPopupNewContentInvoker::OnCommand() {
    PopupNewContentDefinition* definition = popupDefinition.Get();
    // A missing definition is reported with this object as context, and the command is dropped.
    if (!definition) {
        engine::Log::Warning("BindPopupNewContentInvoker has no popup definition", &gameObject());
        return;
    }
    definition->Show(popupContent);
}

}  // namespace Modules::PopupNewProduct
