/*
 * Shows one card group: Init writes the header values, then makes a card from the prefab for each
 * unlocked entry and hands it its data. Cards are added without removing earlier ones, so Init
 * needs to run once per instance, as the layout does with each fresh group.
 */
#include "Modules/Progression/VMProgressionGroup.h"

#include "Modules/Progression/VMProgressionCard.h"
#include "engine/Instantiate.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::VMProgressionGroup, "VMProgressionGroup");

namespace Modules::Progression {

void VMProgressionGroup::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("cardPrefab", cardPrefab);
    v.Field("layoutGroup", layoutGroup);
}

void VMProgressionGroup::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    v.Property("HeaderVisible", HeaderVisible);
    v.Property("HeaderLabel", HeaderLabel);
    v.Property("HeaderColor", HeaderColor);
    v.Property("GroupTexture", GroupTexture);
}

void VMProgressionGroup::Init(const DataProgressionCardGroup& group) {
    GroupTexture.SetValue(group.texture);
    HeaderVisible.SetValue(group.headerVisible);
    HeaderLabel.SetValue(group.title.IsEmpty() ? std::string() : group.title.GetLocalizedString());
    HeaderColor.SetValue(group.headerColor);
    // Without a layout group the cards hang directly under this object.
    engine::Transform* parent = layoutGroup ? &layoutGroup->gameObject().transform() : &gameObject().transform();
    for (const DataProgressionCard& card : group.cards) {
        if (!card.IsUnlocked() || !cardPrefab) continue;
        engine::GameObject& made = engine::Instantiate(cardPrefab->gameObject(), parent);
        // The copy is switched on even if the prefab is stored inactive.
        made.SetActive(true);
        if (VMProgressionCard* model = made.GetComponent<VMProgressionCard>()) model->Init(card);
    }
}

}  // namespace Modules::Progression
