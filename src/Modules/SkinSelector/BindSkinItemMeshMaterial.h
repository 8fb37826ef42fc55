#pragma once
// When the skin is put on, the mesh renderer on this object takes `materials` as its shared ones.
#include <vector>

#include "Modules/SkinSelector/ABindSkinItem.h"
#include "engine/Rendering/Material.h"

class BindSkinItemMeshMaterial final : public ABindSkinItem {
public:
    std::vector<engine::Ref<engine::Material>> materials;

    void Fields(engine::FieldVisitor& v) override {
        ABindSkinItem::Fields(v);
        v.Field("materials", materials);
    }
    void OnSelectionChanged(bool value) override;
};

// The renderer's shared materials := `materials` (dead references skipped).
void ApplySharedMaterials(engine::Component& self, const std::vector<engine::Ref<engine::Material>>& materials, bool skinned);
