/*
 * Lists the held node's own observables for binding, so bindings work on the node's state rather
 * than on a copy.
 */
#include "Modules/Progression/ProgressioNodeProvider.h"

#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::Progression::ProgressioNodeProvider, "ProgressioNodeProvider");

namespace Modules::Progression {

void ProgressioNodeProvider::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("_node", _node);
}

void ProgressioNodeProvider::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    // Get() with the null checks lets a provider without a node still list both names.
    ProgressionNode* n = _node.Get();
    v.Property("IsUnlocked", n ? &n->Unlocked : nullptr);
    v.Property("Progress", n ? &n->Progress : nullptr);
}

}  // namespace Modules::Progression
