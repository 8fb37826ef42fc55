/*
 * Keeps the window's badge up to date and, while the window is open, rebuilds its cards. Refresh
 * is the single entry for both: the window's opening, a counter change and a collected reward all
 * lead to it. The owning window is looked up on first need and cached for later calls.
 */
#include "Modules/Achievments/ServiceAchievementList.h"

#include "Core/DependencyManagement/ZelLocator.h"
#include "Modules/Achievments/AchievementCard.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(ServiceAchievementList, "ServiceAchievementList");

Core::DependencyManagement::SingleContainer<ServiceAchievementList>& ServiceAchievementList::Container =
    Core::DependencyManagement::ZelLocator::Single<ServiceAchievementList>();

void ServiceAchievementList::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("cardPrefab", cardPrefab);
    v.Field("data", data);
}

Modules::Window::ModelWindow* ServiceAchievementList::Window() {
    // An unsuccessful lookup is not remembered, so the next call tries again.
    if (!_window) _window = ResolveParent<Modules::Window::ModelWindow>();
    return _window.Get();
}

void ServiceAchievementList::Awake() {
    Container.Attach(this);
    if (auto* window = Window()) window->Visible.AddListener<&ServiceAchievementList::OnWindowVisible>(this);
}

void ServiceAchievementList::OnDestroy() {
    Container.Detach(this);
    // Uses the cached window and not Window(), so destruction does not start a new parent lookup.
    if (auto* window = _window.Get()) window->Visible.RemoveListener<&ServiceAchievementList::OnWindowVisible>(this);
}

void ServiceAchievementList::OnWindowVisible(const bool& visible) {
    if (visible) Refresh();
}

// With A pending, B ready, C collected and D ready, the badge shows 2 and the cards run B, D, A; C
// has none.
void ServiceAchievementList::Refresh() {
    Modules::Window::ModelWindow* window = Window();
    int32_t ready = 0;
    for (const auto& a : data)
        if (a && a->IsReady()) ++ready;
    // Set before the visibility check, because the badge must also change while the window is
    // closed.
    if (window) window->SetNotificationAmount(ready);
    if (!window || !window->Visible.Value()) return;
    for (const auto& card : _cards)
        if (engine::GameObject* go = card.Get()) gameObject().engine().Destroy(go);
    // The destroyed objects must leave the list before new cards are added, or the next Refresh
    // would go over them again.
    _cards.clear();
    if (!cardPrefab) return;
    // Two passes over the same data put the ready cards first and keep the data order within each
    // group; locked and collected entries match neither pass.
    for (bool readyGroup : {true, false}) {
        for (const auto& a : data) {
            if (!a || (readyGroup ? !a->IsReady() : !a->IsPending())) continue;
            engine::GameObject& made = engine::Instantiate(cardPrefab->gameObject(), &transform());
            made.SetActive(true);
            _cards.emplace_back(&made);
            if (auto* card = made.GetComponent<AchievementCard>()) card->Init(*a);
        }
    }
}

void ServiceAchievementList::Hide() {
    if (auto* window = Window()) window->Visible.SetValue(false);
}
