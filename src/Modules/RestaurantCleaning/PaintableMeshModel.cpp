/*
 * Exposes a dirt mesh's unlock state to bindings and finds its paint components on first use.
 */
#include "Modules/RestaurantCleaning/PaintableMeshModel.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::RestaurantCleaning::PaintableMeshModel, "PaintableMeshModel");

namespace Modules::RestaurantCleaning {

void PaintableMeshModel::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
}

void PaintableMeshModel::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    Progression::ProgressionNode* n = _node.Get();
    // Without a node the property is registered with a null source, whereas IsUnlocked() would
    // fail.
    v.Property("IsUnlocked", n ? &n->Unlocked : nullptr);
}

engine::PaintSurface* PaintableMeshModel::Mesh() {
    // Only a found component is kept; while there is none, each call searches again. Counter()
    // works the same way.
    if (!_mesh) _mesh = engine::Ref<engine::PaintSurface>(GetComponent<engine::PaintSurface>());
    return _mesh.Get();
}

engine::PaintChannelCounter* PaintableMeshModel::Counter() {
    if (!_counter) _counter = engine::Ref<engine::PaintChannelCounter>(GetComponent<engine::PaintChannelCounter>());
    return _counter.Get();
}

}  // namespace Modules::RestaurantCleaning
