#pragma once
// A reward card of the level-up ceremony: its element, two faces and group alpha, and the data
// it shows. A card shows its back from its creation; its front face is turned by 180 degrees
// about the vertical axis, so a card whose element turns by 180 degrees reads it the right way.
#include "Core/MVVM/AViewModel.h"
#include "Core/MVVM/ObservableData.h"
#include "Modules/NewLevelUI/UiNewLevelCardData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Modules::NewLevelUI {

class UiLevelRewardsCardModel : public Core::MVVM::AViewModel {
public:
    engine::Ref<engine::RectTransform> _cardTransform;
    engine::Ref<engine::RectTransform> _frontSide;
    engine::Ref<engine::RectTransform> _backSide;
    engine::Ref<engine::CanvasGroup> _canvasGroup;

    Core::MVVM::ObservableData<CardDataPtr> Data;

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void Awake() override;

    void SetFrontSide();
    void SetBackSide();

    // The card's element, falling back to the model's own.
    engine::RectTransform* CardTransform();
};

}  // namespace Modules::NewLevelUI
