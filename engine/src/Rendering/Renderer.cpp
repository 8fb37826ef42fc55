/*
 * Holds a renderer's material slots and gives access to them in two ways. The shared calls read or
 * replace the references as they are. material() and materials() first put a private copy in the
 * slot through OwnCopy, so that changes to the result do not reach other users of the shared
 * material.
 */
#include "engine/Rendering/Renderer.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace engine {

void Renderer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("enabled", _enabled);
    v.Field("materials", _materials);
}

Material* Renderer::sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }

// Sets the first slot, making it if needed, and leaves further slots alone.
void Renderer::SetSharedMaterial(Material* material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials.front().Reset(material);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(_materials.size());
    for (const auto& m : _materials) out.push_back(m.Get());
    return out;
}

Material* Renderer::sharedMaterialAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(_materials.size())) return nullptr;
    return _materials[static_cast<size_t>(slot)].Get();
}

// The number of slots becomes the length of the list.
void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

void Renderer::SetMaterial(Material* material) { SetSharedMaterial(material); }

void Renderer::SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }

// The slot must exist; an empty reference in it gives null.
Material* Renderer::OwnCopy(size_t slot) {
    Material* shared = _materials[slot].Get();
    if (!shared) return nullptr;
    // A slot that already holds one of this renderer's copies is returned as it is, so repeated
    // calls do not copy again.
    const bool own = std::any_of(_copies.begin(), _copies.end(), [&](const auto& c) { return c.get() == shared; });
    if (own) return shared;
    auto copy = std::make_unique<Material>();
    copy->CopyPropertiesFrom(*shared);
    copy->setName(shared->name() + " (Instance)");
    // Taken before the move, which leaves copy empty.
    Material* made = copy.get();
    _copies.push_back(std::move(copy));
    _materials[slot].Reset(made);
    return made;
}

Material* Renderer::material() { return _materials.empty() ? nullptr : OwnCopy(0); }

// The returned list is a member that the next call refills, so keep a copy to compare against.
const std::vector<Material*>& Renderer::materials() {
    _view.resize(_materials.size());
    for (size_t i = 0; i < _materials.size(); ++i) _view[i] = OwnCopy(i);
    return _view;
}

}  // namespace engine
