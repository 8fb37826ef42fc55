#pragma once
// The new-content popup: Visible, the Icon and Label shown, and BtnClose for its close button.
// Show sets Visible first, so its listeners still see the previous icon and text; Hide keeps
// them.
#include <string>

#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyVisitor.h"
#include "Modules/PopupNewProduct/PopupNewContentInfo.h"
#include "engine/Object.h"
#include "engine/Rendering/Sprite.h"

namespace Modules::PopupNewProduct {

class VMPopupNewContent : public Core::MVVM::AViewModel {
public:
    Core::MVVM::ObservableCommand<> BtnClose;
    Core::MVVM::ObservableData<bool> Visible{false};
    Core::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
    Core::MVVM::ObservableData<std::string> Label;

    void Properties(Core::MVVM::PropertyVisitor& v) override {
        AViewModel::Properties(v);
        v.Property("BtnClose", BtnClose);
        v.Property("Visible", Visible);
        v.Property("Icon", Icon);
        v.Property("Label", Label);
    }

    void Awake() override;
    void OnDestroy() override;

    void Show(const PopupNewContentInfo& info);
    void Hide();

private:
    void OnClose() { Hide(); }
};

}  // namespace Modules::PopupNewProduct
