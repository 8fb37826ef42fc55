/*
 * Polls one key each frame and hands the batch to FillOne once per release, together with this
 * component and its `_warned` flag, which outlives the call.
 */
#include "Modules/StackableBatchComponents/ComponentStackableBatchMultiAppendOnKey.h"

#include "Modules/StackableBatchComponents/BatchFill.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/TypeRegistry.h"

ENGINE_REGISTER_COMPONENT(Modules::StackableBatchComponents::ComponentStackableBatchMultiAppendOnKey,
                          "ComponentStackableBatchMultiAppendOnKey");

namespace Modules::StackableBatchComponents {

void ComponentStackableBatchMultiAppendOnKey::Fields(engine::FieldVisitor& v) {
    ComponentBehaviour::Fields(v);
    v.Field("key", key);
}

void ComponentStackableBatchMultiAppendOnKey::Update() {
    // An empty key turns the component off, and the input is then not queried.
    if (key.empty() || !engine::Engine::Current().input().GetKeyUp(key)) return;
    if (auto* batch = VM()) FillOne(*batch, *this, _warned);
}

}  // namespace Modules::StackableBatchComponents
