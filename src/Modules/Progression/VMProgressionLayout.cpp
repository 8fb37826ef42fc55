/*
 * Drives the upgrade window's list from tab assets. Start makes the tab buttons and listens to the
 * window; opening it, or a tab click, goes through Show, which stores the tab in Content and calls
 * Refresh to destroy the old groups and make new ones. Purchases and advert rewards end in the
 * same Refresh. Content is shared with the tab buttons, which watch it to know whether they are
 * focused. The badge count runs separately each frame from the assets.
 */
#include "Modules/Progression/VMProgressionLayout.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Progression/VMProgressionCard.h"
#include "Modules/Progression/VMProgressionGroup.h"
#include "Modules/Progression/VMProgressionTab.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"
#include "engine/Wait.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::VMProgressionLayout, "VMProgressionLayout");

namespace Modules::Progression {

Core::DependencyManagement::SingleContainer<VMProgressionLayout>& VMProgressionLayout::Container =
    Core::DependencyManagement::ZelLocator::Single<VMProgressionLayout>();

void VMProgressionLayout::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("groupPrefab", groupPrefab);
    v.Field("listParent", listParent);
    v.Field("tabs", tabs);
    v.Field("tabsGroup", tabsGroup);
    v.Field("tabPrefab", tabPrefab);
}

void VMProgressionLayout::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("TitleLabel", TitleLabel);
    v.Property("TitleColor", TitleColor);
    v.Property("TitleIcon", TitleIcon);
}

Window::ModelWindow* VMProgressionLayout::Window() { return ResolveParent<Window::ModelWindow>(); }

void VMProgressionLayout::Awake() { Container.Attach(this); }

void VMProgressionLayout::Start() {
    engine::Transform* parent = tabsGroup ? &tabsGroup->gameObject().transform() : &gameObject().transform();
    for (const engine::Ref<DataProgressionTab>& asset : tabs) {
        if (!asset || !tabPrefab) continue;
        engine::GameObject& made = engine::Instantiate(tabPrefab->gameObject(), parent);
        made.SetActive(true);
        if (VMProgressionTab* tab = made.GetComponent<VMProgressionTab>()) {
            tab->Init(*this, *asset);
            _tabButtons.emplace_back(tab);
        }
    }
    // The buttons exist by now and already watch Content, so the first Show can mark one as
    // focused.
    if (Window::ModelWindow* window = Window()) {
        _window = window;
        window->Visible.AddListener<&VMProgressionLayout::OnWindowVisibilityChanged>(this);
    }
}

void VMProgressionLayout::OnDestroy() {
    Container.Detach(this);
    if (Window::ModelWindow* window = _window.Get())
        window->Visible.RemoveListener<&VMProgressionLayout::OnWindowVisibilityChanged>(this);
}

void VMProgressionLayout::OnWindowVisibilityChanged(const bool& visible) {
    if (visible) Show(tabs.empty() ? nullptr : tabs.front().Get());
}

void VMProgressionLayout::Show(DataProgressionTab* tab) {
    Content.SetValue(engine::Ref<DataProgressionTab>(tab));
    // Called directly, so showing the same tab again still rebuilds the list.
    Refresh();
}

void VMProgressionLayout::Refresh() {
    // Cleaning comes before the tab check, so a null tab leaves an empty list.
    Clean();
    const DataProgressionTab* tab = Content.Value().Get();
    if (!tab) return;
    TitleLabel.SetValue(tab->title.IsEmpty() ? std::string() : tab->title.GetLocalizedString());
    TitleColor.SetValue(tab->titleColor);
    TitleIcon.SetValue(tab->titleIcon);
    engine::Transform* parent = listParent ? &listParent->transform() : &gameObject().transform();
    for (const DataProgressionCardGroup& group : tab->groups) {
        if (!group.IsUnlocked() || !groupPrefab) continue;
        engine::GameObject& made = engine::Instantiate(groupPrefab->gameObject(), parent);
        made.SetActive(true);
        if (VMProgressionGroup* model = made.GetComponent<VMProgressionGroup>()) model->Init(group);
        // Cards holds the group objects, not single cards; Clean destroys them through it.
        Cards.emplace_back(&made);
    }
}

void VMProgressionLayout::Clean() {
    for (const engine::Ref<engine::GameObject>& group : Cards)
        if (engine::GameObject* go = group.Get()) gameObject().engine().Destroy(go);
    Cards.clear();
}

DataProgressionTab* VMProgressionLayout::GetTabInfo(int index) const {
    // With three tabs, 0 to 2 are valid and -1 or 3 gives null; a valid index may still hold an
    // empty reference.
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) return nullptr;
    return tabs[static_cast<size_t>(index)].Get();
}

void VMProgressionLayout::Update() { UpdateNotificationAmount(); }

void VMProgressionLayout::UpdateNotificationAmount() {
    // Two ready cards in one tab and one in another give 3, whichever tab is shown.
    int32_t count = 0;
    for (const engine::Ref<DataProgressionTab>& tab : tabs) {
        if (!tab) continue;
        for (const DataProgressionCardGroup& group : tab->groups)
            for (const DataProgressionCard& card : group.cards)
                if (card.CanUpgradeNow()) ++count;
    }
    if (Window::ModelWindow* window = Window()) window->SetNotificationAmount(count);
}

void VMProgressionLayout::OnCardReward(engine::Ref<ProgressionNode> node, int32_t steps, engine::Ref<VMProgressionCard> card) {
    ProgressionNode* n = node.Get();
    // With steps at 5, a node at 4 is raised and one already at 5 is left alone, even if it got
    // there during the advert.
    if (!n || n->Progress.Value() >= steps) return;
    n->Upgrade(true);
    // Tied to the layout's life, so the rebuild happens even when the card is gone.
    AfterReward(std::move(card)).Forget(engine::CancellationToken::OnDestroyOf(*this));
}

engine::Task<> VMProgressionLayout::AfterReward(engine::Ref<VMProgressionCard> card) {
    co_await engine::Delay(VMProgressionCard::kRebuildDelaySeconds);
    // Looked up after the wait, and before Refresh destroys the card.
    if (VMProgressionCard* c = card.Get()) c->CommandBuy.Emit();
    Refresh();
}

}  // namespace Modules::Progression
