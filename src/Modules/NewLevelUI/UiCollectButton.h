#pragma once
// A collect button of the level-up ceremony: plain or rewarded-advert, its element (moved by the
// ceremony) and whether it collects now.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/RectTransform.h"

namespace Modules::NewLevelUI {

class UiCollectButton : public Core::MVVM::AViewModel {
public:
    bool _isRvButton = false;
    engine::Ref<engine::RectTransform> _rectTransform;

    Core::MVVM::ObservableData<bool> Interactable{true};

    bool IsRvButton() const { return _isRvButton; }
    // The button's element, falling back to the model's own.
    engine::RectTransform* Rect();

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
};

}  // namespace Modules::NewLevelUI
