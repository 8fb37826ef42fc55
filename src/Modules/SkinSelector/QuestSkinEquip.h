#pragma once
// Quest steps of the skin shop: hints open the window (Step1), pick tab `tabIndex` (Step2), act on
// the card (Step3). QuestSkinEquip completes once `skin` is worn, QuestSkinPurchase once `node`
// reaches `targetLevel`.
#include <cstdint>

#include "Core/MVVM/ObservableData.h"
#include "Modules/Progression/ProgressionNode.h"
#include "Modules/QuestQueue/AQuest.h"
#include "Modules/SkinSelector/SkinDefinition.h"

class ASkinQuest : public Modules::QuestQueue::AQuest {
public:
    int32_t tabIndex = 2;
    Core::MVVM::ObservableData<bool> Step1{false};
    Core::MVVM::ObservableData<bool> Step2{false};
    Core::MVVM::ObservableData<bool> Step3{false};

    void Fields(engine::FieldVisitor& v) override;
    void Properties(Core::MVVM::PropertyVisitor& v) override;
    void QuestUpdate() override;

protected:
    ASkinQuest() = default;
};

class QuestSkinEquip final : public ASkinQuest {
public:
    engine::Ref<SkinDefinition> skin;

    void Fields(engine::FieldVisitor& v) override;
    bool Done() override { return skin && skin->IsSelected.Value(); }
};
