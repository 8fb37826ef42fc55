/*
 * Carries a loot label's model to its view, finding the currency's sprite on the way. The
 * subscriptions last from Awake to OnDestroy and not just while enabled, so a label whose object
 * was switched off still hears that it is to be shown again.
 */
#include "Modules/NewLevelUI/UiMoneyRewardPresenter.h"

#include "Modules/Looting/LootableDefinition.h"
#include "engine/Content.h"
#include "engine/Engine.h"
#include "engine/Rendering/Sprite.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::NewLevelUI::UiMoneyRewardPresenter, "UiMoneyRewardPresenter");

namespace Modules::NewLevelUI {

void UiMoneyRewardPresenter::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("_model", _model);
    v.Field("_view", _view);
}

void UiMoneyRewardPresenter::Awake() {
    UiMoneyRewardModel* model = _model.Get();
    if (!model) return;
    // OnDestroy detaches from this remembered model, whatever _model refers to by then.
    _subscribed = model;
    model->Visible.AddListener<&UiMoneyRewardPresenter::OnVisibleChanged>(this);
    model->LootData.AddListener<&UiMoneyRewardPresenter::OnDataChanged>(this);
}

void UiMoneyRewardPresenter::OnDestroy() {
    if (UiMoneyRewardModel* model = _subscribed.Get()) {
        model->Visible.RemoveListener<&UiMoneyRewardPresenter::OnVisibleChanged>(this);
        model->LootData.RemoveListener<&UiMoneyRewardPresenter::OnDataChanged>(this);
    }
}

void UiMoneyRewardPresenter::OnVisibleChanged(const bool& visible) {
    if (UiMoneyRewardModel* model = _model.Get()) model->gameObject().SetActive(visible);
}

void UiMoneyRewardPresenter::OnDataChanged(const std::optional<Looting::LootEntry>& entry) {
    if (!entry) {
        // Goes through Visible and does not deactivate the object directly, so the model's flag
        // and the object's state stay in agreement.
        if (UiMoneyRewardModel* model = _model.Get()) model->Visible.SetValue(false);
        return;
    }
    // The currency names its picture by asset id, or by its sprite name in labels.
    engine::Sprite* icon = nullptr;
    const Looting::LootableDefinition* currency = entry->type.Get();
    if (const engine::Content* content = gameObject().engine().content(); currency && content) {
        icon = content->FindAsset<engine::Sprite>(currency->icon);
        if (!icon) icon = content->FindAsset<engine::Sprite>(currency->iconLabel);
    }
    // The icon may still be null here, when the entry has no currency, there is no content or
    // neither lookup finds a sprite. The amount is shown all the same.
    if (UiMoneyRewardView* view = _view.Get()) view->UpdateView(icon, entry->amount);
}

}  // namespace Modules::NewLevelUI
