#pragma once
// While the skin is worn, the skinned mesh renderer on this object takes `materials` as its
// shared ones.
#include <vector>

#include "Modules/SkinSelector/BindSkinItemMeshMaterial.h"

class BindSkinItemSkinnedMeshMaterial final : public ABindSkinItem {
public:
    std::vector<engine::Ref<engine::Material>> materials;

    void Fields(engine::FieldVisitor& v) override {
        ABindSkinItem::Fields(v);
        v.Field("materials", materials);
    }
    void OnSelectionChanged(bool value) override {
        if (value) ApplySharedMaterials(*this, materials, true);
    }
};
