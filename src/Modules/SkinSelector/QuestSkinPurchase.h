/*
 * Completes when a progression node reaches a level, by whatever means; without a node it stays
 * incomplete.
 */
#pragma once
// See QuestSkinEquip.h.
#include "Modules/SkinSelector/QuestSkinEquip.h"

class QuestSkinPurchase final : public ASkinQuest {
public:
    engine::Ref<Modules::Progression::ProgressionNode> node;
    int32_t targetLevel = 1;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override { return node && node->Progress.Value() >= targetLevel; }
};
