/*
 * Builds the skin shop: a tab object for each entry of `data` at Start, and the cards of one tab
 * at a time. Showing the window selects the first tab, and SelectTab replaces the cards and
 * publishes the tab through Content. Tabs are told apart by their address inside data->tabs, so
 * that list must not be resized or replaced while the shop lives. The window's notification amount
 * is refreshed on every update.
 */
#include "Modules/SkinSelector/ModelSkinSelector.h"

#include <string>

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/SkinSelector/ModelSkinCard.h"
#include "Modules/SkinSelector/ModelSkinTab.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/UI/ScrollRect.h"

ENGINE_REGISTER_COMPONENT(ModelSkinSelector, "ModelSkinSelector");

Core::DependencyManagement::SingleContainer<ModelSkinSelector>& ModelSkinSelector::Container =
    Core::DependencyManagement::ZelLocator::Single<ModelSkinSelector>();

void ModelSkinSelector::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("tabPrefab", tabPrefab);
    v.Field("cardPrefab", cardPrefab);
    v.Field("tabsGroup", tabsGroup);
    v.Field("cardsGroup", cardsGroup);
    v.Field("data", data);
}

void ModelSkinSelector::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("Content", Content);
}

Modules::Window::ModelWindow* ModelSkinSelector::Window() {
    // Looked up again as long as none is held, so a window that is missing at first can still be
    // found later.
    if (!_window) _window = ResolveParent<Modules::Window::ModelWindow>();
    return _window.Get();
}

void ModelSkinSelector::Awake() {
    Container.Attach(this);
    if (auto* window = Window()) window->Visible.AddListener<&ModelSkinSelector::OnWindowVisible>(this);
}

void ModelSkinSelector::OnDestroy() {
    Container.Detach(this);
    // Takes the window already held instead of calling Window(), which might search for one this
    // object never subscribed to.
    if (auto* window = _window.Get()) window->Visible.RemoveListener<&ModelSkinSelector::OnWindowVisible>(this);
}

void ModelSkinSelector::Start() {
    if (!data || !tabPrefab) return;
    for (const DataSkinSelectorTab& tab : data->tabs) {
        engine::GameObject& made = engine::Instantiate(tabPrefab->gameObject(), tabsGroup.Get());
        made.SetActive(true);
        // The model is given the element of data->tabs itself, not a copy, so its address can
        // later match Content.
        if (auto* model = made.GetComponent<ModelSkinTab>()) model->Init(*this, tab);
    }
}

void ModelSkinSelector::OnWindowVisible(const bool& visible) {
    if (visible && data && !data->tabs.empty()) SelectTab(&data->tabs[0]);
}

// Destroys the present cards before making new ones. A null tab leaves the shop empty with Content
// null.
void ModelSkinSelector::SelectTab(const DataSkinSelectorTab* tab) {
    for (const engine::Ref<engine::GameObject>& card : _cards)
        if (engine::GameObject* go = card.Get()) gameObject().engine().Destroy(go);
    _cards.clear();
    Content.SetValue(tab);
    if (tab && cardPrefab) {
        for (const engine::Ref<SkinDefinition>& skin : tab->entries) {
            // An empty entry gets no card, so the cards can be fewer than the tab's entries.
            if (!skin) continue;
            engine::GameObject& made = engine::Instantiate(cardPrefab->gameObject(), cardsGroup.Get());
            made.SetActive(true);
            _cards.emplace_back(&made);
            if (auto* model = made.GetComponent<ModelSkinCard>()) model->Init(*skin);
        }
    }
    if (auto* scroll = ResolveChild<engine::ScrollRect>()) scroll->SetNormalizedPosition(glm::vec2(0.0f));
}

// With three tabs the indices 0 to 2 are valid; -1 or 3 gives false. _warned lets the warning
// through once, so a binding that asks repeatedly does not flood the log.
bool ModelSkinSelector::TabSelected(int32_t tabIndex) {
    if (!data || tabIndex < 0 || static_cast<size_t>(tabIndex) >= data->tabs.size()) {
        if (!_warned) engine::Log::Warning("ModelSkinSelector: tab " + std::to_string(tabIndex) + " is outside the shop's tabs", this);
        _warned = true;
        return false;
    }
    return Content.Value() == &data->tabs[static_cast<size_t>(tabIndex)];
}

void ModelSkinSelector::Update() {
    // Recounted each time instead of listening to every skin, at the cost of a walk over all the
    // tabs' entries.
    if (auto* window = Window(); window && data) window->SetNotificationAmount(data->ComputeNotificationAmount());
}
