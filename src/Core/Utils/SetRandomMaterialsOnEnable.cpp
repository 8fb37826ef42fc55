/*
 * On each enable, filters the groups by their nodes' current flags, draws one and hands its
 * materials to the renderer as shared materials.
 */
#include "Core/Utils/SetRandomMaterialsOnEnable.h"

#include "Core/Utils/Helper.h"
#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Core::Utils::SetRandomMaterialsOnEnable, "SetRandomMaterialsOnEnable");

namespace Core::Utils {

void SetRandomMaterialsOnEnable::OnEnable() {
    // The entries point into _randomMaterialGroups, so the list is rebuilt rather than kept across
    // enables.
    _unlocked.clear();
    for (const auto& group : _randomMaterialGroups)
        if (group.IsUnlocked()) _unlocked.push_back(&group);
    if (_unlocked.empty()) return;
    const auto* chosen = Helper::GetRandomItem(_unlocked);
    // Looked up only when no renderer is set, then remembered.
    if (!_renderer) _renderer = GetComponent<engine::Renderer>();
    engine::Renderer* renderer = _renderer.Get();
    if (!renderer) return;
    std::vector<engine::Material*> materials;
    for (const auto& material : chosen->Instances()) materials.push_back(material.Get());
    renderer->SetSharedMaterials(materials);
}

}  // namespace Core::Utils
