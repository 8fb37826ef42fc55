#pragma once
// Deactivates scene objects for the cleaning areas that list them, counting blocks per object:
// an object listed by two polluted areas stays off until both give their block back. A single
// service, registered while it lives.
#include <cstdint>
#include <unordered_map>

#include "Core/DependencyManagement/SingleContainer.h"
#include "Core/MVVM/AViewModel.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Modules::CleaningBase {

class BlockGameObjectsManager : public Core::MVVM::AViewModel {
public:
    static Core::DependencyManagement::SingleContainer<BlockGameObjectsManager>& Container();

    void Awake() override;
    void OnDestroy() override;

    // Count + 1, and the object goes inactive.
    void BlockGameObject(engine::GameObject& obj);
    // Unknown objects are left alone; otherwise count − 1 (never below 0), active again at 0.
    void UnblockGameObject(engine::GameObject& obj);
    void Clear() { _blocksMap.clear(); }
    // The stored count, 0 when unknown.
    int32_t Blocks(const engine::GameObject& obj) const;

private:
    std::unordered_map<const engine::Object*, std::pair<engine::Ref<engine::GameObject>, int32_t>> _blocksMap;
};

}  // namespace Modules::CleaningBase
