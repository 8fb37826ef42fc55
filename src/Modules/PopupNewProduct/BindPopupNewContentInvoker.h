#pragma once
// Opens the new-content popup with its own icon and text when its bound command fires.
#include "Core/MVVM/ABindingCommand.h"
#include "Modules/PopupNewProduct/PopupNewContentDefinition.h"
#include "Modules/PopupNewProduct/PopupNewContentInfo.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::PopupNewProduct {

class BindPopupNewContentInvoker : public Core::MVVM::ABindingCommand<> {
public:
    PopupNewContentInfo popupContent;
    engine::Ref<PopupNewContentDefinition> popupDefinition;

    void Fields(engine::FieldVisitor& v) override {
        ABindingCommand::Fields(v);
        v.Field("popupContent", popupContent);
        v.Field("popupDefinition", popupDefinition);
    }

    void OnCommand() override;
};

}  // namespace Modules::PopupNewProduct
