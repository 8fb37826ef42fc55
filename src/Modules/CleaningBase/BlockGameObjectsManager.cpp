/*
 * Keeps one block count per object, keyed by its address, and switches the object off at each
 * block and on again when the count is back at 0.
 */
#include "Modules/CleaningBase/BlockGameObjectsManager.h"

#include <algorithm>

#include "Core/DependencyManagement/ZelLocator.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::CleaningBase::BlockGameObjectsManager, "BlockGameObjectsManager");

namespace Modules::CleaningBase {

Core::DependencyManagement::SingleContainer<BlockGameObjectsManager>& BlockGameObjectsManager::Container() {
    return Core::DependencyManagement::ZelLocator::Single<BlockGameObjectsManager>();
}

void BlockGameObjectsManager::Awake() { Container().Attach(this); }
void BlockGameObjectsManager::OnDestroy() { Container().Detach(this); }

void BlockGameObjectsManager::BlockGameObject(engine::GameObject& obj) {
    // A first block creates the entry with count 0, which then goes to 1.
    auto& entry = _blocksMap[&obj];
    entry.first = engine::Ref<engine::GameObject>(&obj);
    ++entry.second;
    obj.SetActive(false);
}

void BlockGameObjectsManager::UnblockGameObject(engine::GameObject& obj) {
    auto it = _blocksMap.find(&obj);
    if (it == _blocksMap.end()) return;
    const int32_t n = it->second.second - 1;
    // The entry stays in the map at 0. Two blocks need two unblocks (2, 1, 0); a further one gives
    // -1, is stored as 0 and activates the object again.
    it->second.second = std::max(n, 0);
    if (n <= 0) obj.SetActive(true);
}

int32_t BlockGameObjectsManager::Blocks(const engine::GameObject& obj) const {
    auto it = _blocksMap.find(&obj);
    return it == _blocksMap.end() ? 0 : it->second.second;
}

}  // namespace Modules::CleaningBase
