/*
 * Drives the object's active state from a boolean reference, listening from Start until
 * destruction.
 */
#include "Core/DvrReference/DvrBindActiveBool.h"

#include "engine/GameObject.h"
#include "engine/TypeRegistry.h"

namespace Core::DvrReference {

void DvrBindActiveBool::Start() {
    dvr.AddListener(DvrReferenceBool::ValueListener::Of<&DvrBindActiveBool::OnValue>(this));
}

void DvrBindActiveBool::OnDestroy() {
    dvr.RemoveListener(DvrReferenceBool::ValueListener::Of<&DvrBindActiveBool::OnValue>(this));
}

// False deactivates this object but leaves the subscription in place, so a later true can show it
// again; unsubscribing on disable would lose that.
void DvrBindActiveBool::OnValue(const bool& value) { gameObject().SetActive(value); }

void DvrBindActiveBool::Fields(engine::FieldVisitor& v) {
    MVVM::ZelBehaviour::Fields(v);
    v.Field("dvr", dvr);
}

}  // namespace Core::DvrReference

ENGINE_REGISTER_COMPONENT(Core::DvrReference::DvrBindActiveBool, "DvrBindActiveBool");
