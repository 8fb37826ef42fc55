#pragma once
// A look of a skin on the character: follows its skin's IsSelected (at once and on each change).
#include "Core/MVVM/ZelBehaviour.h"
#include "Modules/SkinSelector/SkinDefinition.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

class ABindSkinItem : public Core::MVVM::ZelBehaviour {
public:
    engine::Ref<SkinDefinition> definition;

    void Fields(engine::FieldVisitor& v) override {
        ZelBehaviour::Fields(v);
        v.Field("definition", definition);
    }
    void Awake() override;
    void OnDestroy() override;

    void OnSelected(const bool& value) { OnSelectionChanged(value); }
    virtual void OnSelectionChanged(bool value) = 0;

protected:
    ABindSkinItem() = default;

private:
    engine::Ref<SkinDefinition> _subscribed;
};
