#pragma once
// Fills a card's view from its model's data while enabled (at once on enabling, so a card shown
// after its data was set shows that data).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardModel.h"
#include "Modules/NewLevelUI/UiLevelRewardsCardView.h"
#include "Modules/NewLevelUI/UiNewLevelCardData.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

class UiLevelRewardsCardPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiLevelRewardsCardModel> _model;
    engine::Ref<UiLevelRewardsCardView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConfigChanged(const CardDataPtr& cardData);

private:
    engine::Ref<UiLevelRewardsCardModel> _subscribed;
};

}  // namespace Modules::NewLevelUI
