/*
 * Registers the three kinds of look and holds the material swap that the two mesh kinds share.
 * Each kind reacts to its skin being worn; the mesh kinds pass on their materials and say which
 * renderer to look for.
 */
#include "Modules/SkinSelector/BindSkinItemActive.h"
#include "Modules/SkinSelector/BindSkinItemMeshMaterial.h"
#include "Modules/SkinSelector/BindSkinItemSkinnedMeshMaterial.h"
#include "engine/GameObject.h"
#include "engine/Rendering/MeshRenderer.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(BindSkinItemActive, "BindSkinItemActive");
ENGINE_REGISTER_COMPONENT(BindSkinItemMeshMaterial, "BindSkinItemMeshMaterial");
ENGINE_REGISTER_COMPONENT(BindSkinItemSkinnedMeshMaterial, "BindSkinItemSkinnedMeshMaterial");

void ApplySharedMaterials(engine::Component& self, const std::vector<engine::Ref<engine::Material>>& materials, bool skinned) {
    engine::Renderer* renderer = skinned ? static_cast<engine::Renderer*>(self.GetComponent<engine::SkinnedMeshRenderer>())
                                         : static_cast<engine::Renderer*>(self.GetComponent<engine::MeshRenderer>());
    if (!renderer) return;
    // Skipped entries leave no gap: a list of A, a dead reference and B becomes A, B, with B in
    // the second slot.
    std::vector<engine::Material*> shared;
    for (const auto& m : materials)
        if (m) shared.push_back(m.Get());
    renderer->SetSharedMaterials(shared);
}

void BindSkinItemMeshMaterial::OnSelectionChanged(bool value) {
    // Taking the skin off changes nothing here, so the renderer keeps these materials until others
    // are set.
    if (value) ApplySharedMaterials(*this, materials, false);
}
