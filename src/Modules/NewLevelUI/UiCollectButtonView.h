#pragma once
// A collect button's control: a click emits Clicked while enabled; the image catches touches
// only when told to.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Modules::NewLevelUI {

class UiCollectButtonView : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    Core::MVVM::ObservableCommand<> Clicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetRaycastTargetActive(const bool& status);
    void OnClick() { Clicked.Emit(); }

private:
    engine::Ref<engine::Button> _listened;
};

}  // namespace Modules::NewLevelUI
