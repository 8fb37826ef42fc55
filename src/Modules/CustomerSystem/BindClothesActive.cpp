/*
 * Shows or hides a clothing object from the selected clothes and up to four upgrade values. Awake
 * subscribes to each source that resolves, a change in one of them runs Refresh, and Refresh
 * recomputes the whole condition from current values. OnDestroy detaches the same listeners.
 */
#include "Modules/CustomerSystem/BindClothesActive.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CustomerSystem::BindClothesActive, "BindClothesActive");

namespace Modules::CustomerSystem {

void BindClothesActive::Fields(engine::FieldVisitor& v) {
    ZelBehaviour::Fields(v);
    v.Field("reference", reference);
    v.Field("definition", definition);
    v.Field("upgrade1", upgrade1);
    v.Field("range1", range1);
    v.Field("upgrade2", upgrade2);
    v.Field("range2", range2);
    v.Field("upgrade3", upgrade3);
    v.Field("range3", range3);
    v.Field("upgrade4", upgrade4);
    v.Field("range4", range4);
}

void BindClothesActive::Awake() {
    _subscribed = true;
    if (auto* clothes = reference.Observable()) clothes->AddListener<&BindClothesActive::OnClothes>(this);
    for (auto* upgrade : {&upgrade1, &upgrade2, &upgrade3, &upgrade4})
        if (auto* value = upgrade->Observable()) value->AddListener<&BindClothesActive::OnUpgrade>(this);
}

void BindClothesActive::OnDestroy() {
    // Nothing was attached if Awake did not run.
    if (!_subscribed) return;
    if (auto* clothes = reference.Cached()) clothes->RemoveListener<&BindClothesActive::OnClothes>(this);
    for (auto* upgrade : {&upgrade1, &upgrade2, &upgrade3, &upgrade4})
        if (auto* value = upgrade->Cached()) value->RemoveListener<&BindClothesActive::OnUpgrade>(this);
}

void BindClothesActive::Refresh() {
    auto* clothes = reference.Observable();
    // The null test on definition matters: an unset definition would otherwise equal an empty
    // selection and show the object.
    bool show = clothes && definition.Get() && clothes->Value().Get() == definition.Get();
    const std::pair<::Core::MVVM::ObservableDataReference<float>*, const ::Core::Utils::ComparisonRange<float>*> pairs[] = {
        {&upgrade1, &range1}, {&upgrade2, &range2}, {&upgrade3, &range3}, {&upgrade4, &range4}};
    for (const auto& [upgrade, range] : pairs) {
        if (!show) break;
        // A channel without a view model sets no condition, so a piece may use fewer than four
        // upgrades.
        if (!upgrade->viewModel.Get()) continue;  // an unused channel
        auto* value = upgrade->Observable();
        // A channel that has a view model but yields no observable hides the piece.
        show = value && range->Contains(value->Value());
    }
    gameObject().SetActive(show);
}

}  // namespace Modules::CustomerSystem
