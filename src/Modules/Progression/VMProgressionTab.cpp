/*
 * Runs one tab button: Init copies the tab's look and subscribes to the layout's Content, a click
 * asks the layout to show this tab, and the resulting Content change sets the focus flag. The
 * click itself does not touch IsFocused, so focus follows the shown tab whoever changed it.
 */
#include "Modules/Progression/VMProgressionTab.h"

#include "Modules/Progression/VMProgressionLayout.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::VMProgressionTab, "VMProgressionTab");

namespace Modules::Progression {

void VMProgressionTab::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Title", Title);
    v.Property("TabColor", TabColor);
    v.Property("TabIcon", TabIcon);
    v.Property("IsFocused", IsFocused);
    v.Property("AnyReady", AnyReady);
    v.Property("BtnClick", BtnClick);
}

void VMProgressionTab::Awake() { BtnClick.AddListener<&VMProgressionTab::OnClick>(this); }

void VMProgressionTab::OnDestroy() {
    BtnClick.RemoveListener<&VMProgressionTab::OnClick>(this);
    if (VMProgressionLayout* layout = _subscribed.Get())
        layout->Content.RemoveListener<&VMProgressionTab::OnTabFocusChanged>(this);
}

void VMProgressionTab::Init(VMProgressionLayout& layout, DataProgressionTab& tab) {
    UI = &layout;
    TabInfo = &tab;
    Title.SetValue(tab.title.IsEmpty() ? std::string() : tab.title.GetLocalizedString());
    TabColor.SetValue(tab.titleColor);
    TabIcon.SetValue(tab.titleIcon);
    // A repeated Init drops the former subscription first, otherwise the handler would stay on the
    // old layout or be added twice.
    if (VMProgressionLayout* old = _subscribed.Get()) old->Content.RemoveListener<&VMProgressionTab::OnTabFocusChanged>(this);
    _subscribed = &layout;
    layout.Content.AddListener<&VMProgressionTab::OnTabFocusChanged>(this);
}

void VMProgressionTab::OnClick() {
    if (VMProgressionLayout* layout = UI.Get()) layout->Show(TabInfo.Get());
}

void VMProgressionTab::OnTabFocusChanged(const engine::Ref<DataProgressionTab>& shown) {
    // The null test keeps a button without a tab from counting as focused when nothing is shown.
    IsFocused.SetValue(shown.Get() != nullptr && shown.Get() == TabInfo.Get());
}

bool VMProgressionTab::AnyCardReady(const DataProgressionTab& tab) {
    for (const DataProgressionCardGroup& group : tab.groups)
        for (const DataProgressionCard& card : group.cards)
            if (card.CanUpgradeNow()) return true;
    // A tab without groups or cards is not ready.
    return false;
}

void VMProgressionTab::Update() {
    const DataProgressionTab* tab = TabInfo.Get();
    AnyReady.SetValue(tab && AnyCardReady(*tab));
}

}  // namespace Modules::Progression
