/*
 * Links a shop tab button to its selector in both directions. A click passes the tab's record to
 * SelectTab, and the selector's Content comes back through OnContent to set the highlight. Init
 * must run before either has an effect.
 */
#include "Modules/SkinSelector/ModelSkinTab.h"

#include "Modules/SkinSelector/ModelSkinSelector.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ModelSkinTab, "ModelSkinTab");

void ModelSkinTab::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Title", Title);
    v.Property("Icon", Icon);
    v.Property("IsSelected", IsSelected);
    v.Property("NotificationAmount", NotificationAmount);
    v.Property("Click", Click);
}

void ModelSkinTab::Awake() { Click.AddListener<&ModelSkinTab::OnClick>(this); }

void ModelSkinTab::OnDestroy() {
    Click.RemoveListener<&ModelSkinTab::OnClick>(this);
    // The selector may already be gone when the tab is destroyed, so the Ref is tested first.
    if (auto* selector = Selector.Get()) selector->Content.RemoveListener<&ModelSkinTab::OnContent>(this);
}

void ModelSkinTab::Init(ModelSkinSelector& selector, const DataSkinSelectorTab& tab) {
    Selector = &selector;
    Data = &tab;
    Title.SetValue(tab.title);
    Icon.SetValue(tab.icon);
    selector.Content.AddListener<&ModelSkinTab::OnContent>(this);
}

void ModelSkinTab::OnClick() {
    if (auto* selector = Selector.Get()) selector->SelectTab(Data);
}

// Tabs are matched by record address. The Data test keeps a tab without a record unselected while
// Content is null.
void ModelSkinTab::OnContent(const DataSkinSelectorTab* const& shown) { IsSelected.SetValue(Data && shown == Data); }

void ModelSkinTab::Update() {
    if (Data) NotificationAmount.SetValue(Data->ComputeNotificationAmount());
}
