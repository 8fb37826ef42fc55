/*
 * Drives the hints of both skin quests from the live state of the shop. On each update of a
 * visible quest, the shop is looked up afresh, and its window and shown tab decide the three
 * steps.
 */
#include "Modules/QuestQueue/QuestUpgradeUI.h"
#include "Modules/SkinSelector/ModelSkinSelector.h"
#include "Modules/SkinSelector/QuestSkinEquip.h"
#include "Modules/SkinSelector/QuestSkinPurchase.h"
#include "Modules/Window/ModelWindow.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(QuestSkinEquip, "QuestSkinEquip");
ENGINE_REGISTER_COMPONENT(QuestSkinPurchase, "QuestSkinPurchase");

void ASkinQuest::Fields(engine::FieldVisitor& v) {
    AQuest::Fields(v);
    v.Field("tabIndex", tabIndex);
}

void ASkinQuest::Properties(Core::MVVM::PropertyVisitor& v) {
    AQuest::Properties(v);
    v.Property("Step1", Step1);
    v.Property("Step2", Step2);
    v.Property("Step3", Step3);
}

void ASkinQuest::QuestUpdate() {
    AQuest::QuestUpdate();
    // A hidden quest leaves its steps at their last values.
    if (!Visible.Value()) return;
    auto selector = ModelSkinSelector::Container.Resolve(true);
    auto* window = selector ? selector->Window() : nullptr;
    const bool shown = window && window->Visible.Value();
    // The shown test also guards the selector: it is true only when a selector and its window were
    // found, so TabSelected is not reached through null.
    Modules::QuestQueue::ShowWindowHints(shown, shown && selector->TabSelected(tabIndex), Step1, Step2, Step3);
}

void QuestSkinEquip::Fields(engine::FieldVisitor& v) {
    ASkinQuest::Fields(v);
    v.Field("skin", skin);
}

void QuestSkinPurchase::Fields(engine::FieldVisitor& v) {
    ASkinQuest::Fields(v);
    v.Field("node", node);
    v.Field("targetLevel", targetLevel);
}
