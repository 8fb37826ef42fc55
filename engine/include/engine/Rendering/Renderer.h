#pragma once
// Renderer: the base of what draws on an object: an enabled flag and its material slots.
// - sharedMaterials are the assets the slots use; changing one changes every renderer that
//   shares it.
// - materials()/material() are this renderer's own copies: the first read copies each shared
//   material that is not already this renderer's copy into a new material ("<name> (Instance)")
//   that replaces it in its slot. Copies live as long as the renderer.
// - SetMaterial / SetMaterials put the given materials into the slots as they are.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Rendering/Material.h"

namespace engine {

class FieldVisitor;

class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    Material* sharedMaterial() const;
    void SetSharedMaterial(Material* material);
    // A copy of the slots' assets; per-frame code reads slots with sharedMaterialAt instead.
    std::vector<Material*> sharedMaterials() const;
    // The asset in a slot; null for an empty slot or one out of range.
    Material* sharedMaterialAt(int slot) const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int materialCount() const { return static_cast<int>(_materials.size()); }

    // Slot 0's own copy; null when the renderer has no material.
    Material* material();
    void SetMaterial(Material* material);
    // Every slot's own copy (an empty slot stays empty).
    const std::vector<Material*>& materials();
    void SetMaterials(const std::vector<Material*>& materials);

    void Fields(FieldVisitor& v) override;

protected:
    Renderer() = default;

private:
    Material* OwnCopy(size_t slot);

    bool _enabled = true;
    std::vector<Ref<Material>> _materials;
    std::vector<std::unique_ptr<Material>> _copies;
    std::vector<Material*> _view;  // what materials() hands out
};

}  // namespace engine
