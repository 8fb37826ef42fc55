#pragma once
// The popup's title, icon and button; a click emits ButtonClicked while enabled.
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/ZelBehaviour.h"
#include "engine/Object.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Modules::LevelsMap {

class UiNewCafePopupView : public ::Core::MVVM::ZelBehaviour {
public:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
    ::Core::MVVM::ObservableCommand<> ButtonClicked;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() { ButtonClicked.Emit(); }

private:
    bool _listening = false;
};

}  // namespace Modules::LevelsMap
