/*
 * Lists the node and its four observables, reading the reference afresh on each call, so a later
 * change of node takes effect at the next listing.
 */
#include "Modules/Progression/VMNodeProvider.h"

#include <stdexcept>

namespace Modules::Progression {

void VMNodeProvider::Fields(engine::FieldVisitor& v) {
    AViewModel::Fields(v);
    v.Field("node", node);
}

void VMNodeProvider::Properties(Core::MVVM::PropertyVisitor& v) {
    AViewModel::Properties(v);
    ProgressionNode* n = node.Get();
    v.Property("NodeUnlocked", n ? &n->Unlocked : nullptr);
    v.Property("OnNodeUnlocked", n ? &n->OnUnlocked : nullptr);
    v.Property("NodeProgress", n ? &n->Progress : nullptr);
    v.Property("OnNodeProgress", n ? &n->OnProgress : nullptr);
}

ProgressionNode& VMNodeProvider::GetNode() const {
    ProgressionNode* n = node.Get();
    // Callers get a reference, so a missing node must stop here.
    if (!n) throw std::runtime_error("No node found!");
    return *n;
}

}  // namespace Modules::Progression
