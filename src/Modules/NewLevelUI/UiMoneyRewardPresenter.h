#pragma once
// Connects a loot label's model to its view: Visible (de)activates the model's object, an entry
// fills the view, no entry hides the label.
#include <optional>

#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/Looting/LootEntry.h"
#include "Modules/NewLevelUI/UiMoneyRewardModel.h"
#include "Modules/NewLevelUI/UiMoneyRewardView.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Modules::NewLevelUI {

class UiMoneyRewardPresenter : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<UiMoneyRewardModel> _model;
    engine::Ref<UiMoneyRewardView> _view;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    void OnVisibleChanged(const bool& visible);
    void OnDataChanged(const std::optional<Looting::LootEntry>& entry);

private:
    engine::Ref<UiMoneyRewardModel> _subscribed;
};

}  // namespace Modules::NewLevelUI
